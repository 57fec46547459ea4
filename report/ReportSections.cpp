/*
 * Turns the report's content into a flat list of measured blocks, each with a height, a gap before
 * it, a keep-with-next flag, a heading index and a closure that paints it later into a given
 * rectangle. ReportFlow runs the section builders in printing order over one TFlow, which measures
 * for the painter's device. Rows refer to their heading, and runs to their lines, by position in
 * the list, so blocks are appended and not inserted or reordered. PaintPageFrame stands apart from
 * the flow and draws one page's header and footer directly.
 */
#include "ReportSections.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

#include "design/ResultColumns.h"
#include "platform/Fonts.h"
#include "chart/Pngr.h"
#include "SchemeDrawings.h"
#include "wizard/Sketch.h"

// A const at namespace scope would be private to its source file; the extern declarations in the
// header included above make these two names visible to other files.
const QString ReportProgramName = QStringLiteral("Конструирование ЛР №1");
const QString ReportWorkTitle = QStringLiteral("Лабораторная работа №1");

namespace {

// Font sizes in tenths of a millimetre: 35 is 3.5 mm, about 10 points.
constexpr int TitlePixels = 60;
constexpr int SubtitlePixels = 42;
constexpr int HeadingPixels = 42;
constexpr int SubheadingPixels = 35;
constexpr int BodyPixels = 35;
constexpr int TablePixels = 28;
constexpr int NarrowTablePixels = 25;
constexpr int DerivationPixels = 28;
constexpr int SmallestDerivationPixels = 18;
constexpr int FramePixels = 28;

constexpr qreal CellPadding = 10;
constexpr qreal LineSpacing = 1.15;
constexpr qreal SectionGap = 60;
constexpr qreal ParagraphGap = 30;
constexpr qreal RulePen = 2;
// The rule over the footer is drawn 10 higher, which leaves 20 between the end of the body and the
// rule.
constexpr qreal FooterTop = ReportBodyTop + ReportBodyHeight + 30;
// Between the program's name and the student's in the header.
constexpr qreal HeaderGap = 60;
// A place for the student to write what was left empty.
constexpr qreal HandwritingLine = 700;
// Ruled lines for conclusions written by hand, wider apart than typed lines.
constexpr int HandwritingLines = 6;
constexpr qreal HandwritingSpacing = 1.6;

// The screen's drawings are drawn in their own pixels, a quarter of a millimetre each.
constexpr qreal PictureScale = 2.5;
// At PictureScale this becomes 1800 by 1100 in report units, that is 180 by 110 mm.
constexpr QSize ChartSize{720, 440};

const QColor HeadingShade(232, 232, 232);
const QColor BestShade(200, 200, 200);

// The date as the title page and the footer write it.
QString DateText(QDate date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QFont Sans(int pixels, bool bold = false)
{
    QFont font = DesignFont(u"Arial Cyr", pixels);
    font.setBold(bold);
    return font;
}

QFont Mono(int pixels)
{
    return DesignFont(u"Courier New", pixels);
}

// Collects blocks in reading order together with the runs over them. The painting closures capture
// their texts, fonts and sizes by value, so they can be called after the flow and the arguments
// are gone. The painter serves only for its device when measuring, and must live as long as the
// flow does.
class TFlow {
public:
    explicit TFlow(QPainter& painter) : painter_(painter) {}

    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, painter_.device()); }
    qreal LineHeight(const QFont& font) const { return Metrics(font).height() * LineSpacing; }
    qreal TextWidth(const QFont& font, const QString& text) const
    {
        return Metrics(font).horizontalAdvance(text);
    }

    // Returns the new block's index, which table rows and matrix lines pass on as their heading;
    // -1 there means that no heading belongs to the block.
    int Add(TReportBlock block)
    {
        blocks_.push_back(std::move(block));
        return static_cast<int>(blocks_.size()) - 1;
    }

    // The index the next block added gets.
    int Next() const { return static_cast<int>(blocks_.size()); }
    // The blocks from first to the last one added form a run of lines.
    void RunFrom(int first)
    {
        // The end is inclusive: with first 5 and three blocks added, the run is 5 to 7. When
        // nothing was added since first, no run is recorded, so callers need not check for empty
        // ranges.
        if (first < Next())
            runs_.push_back({first, Next() - 1});
    }
    // Needs at least one block, and the reference holds only until the next Add, which may move
    // the vector's storage.
    TReportBlock& Last() { return blocks_.back(); }

    // A paragraph, wrapped at the body's width when longer.
    void Text(const QString& text, const QFont& font, qreal gapBefore = 0, bool keepWithNext = false,
              Qt::Alignment align = Qt::AlignLeft)
    {
        const int flags = static_cast<int>(align | Qt::AlignVCenter) | Qt::TextWordWrap;
        const QFontMetricsF metrics = Metrics(font);
        // The measuring rectangle is 1e6 high so that only the width limits the text. The leading
        // of a single line is added once for the whole paragraph, however many lines it wraps
        // into. The same flags serve for measuring and drawing; otherwise the wrapping could
        // differ from the reserved height.
        const qreal height = metrics.boundingRect(QRectF(0, 0, ReportBodyWidth, 1e6), flags, text).height() +
                             LineHeight(font) - metrics.height();
        Add({height, gapBefore, keepWithNext, -1, [=](QPainter& p, const QRectF& r) {
                 p.setFont(font);
                 p.setPen(Qt::black);
                 p.drawText(r, flags, text);
             }});
    }

    // A paragraph broken into its lines at the body's width, each line a block
    // of its own, so that a page may end within a long one.
    void Paragraph(const QString& text, const QFont& font, qreal gapBefore = 0)
    {
        QTextLayout layout(text, font, painter_.device());
        QTextOption option;
        // A word wider than the body is broken inside, so that no line runs past the right edge.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        std::vector<QString> lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(ReportBodyWidth);
            // Trimming drops the space at which the line was broken.
            lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        const QFontMetricsF metrics = Metrics(font);
        const qreal lineHeight = LineHeight(font);
        // Text drawn at a point stands on its baseline, so half the leading and the ascent are
        // added to the block's top: with a height of 40, an ascent of 32 and a line of 46, the
        // baseline lies 3 + 32 = 35 down.
        const qreal baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
        const int first = Next();
        for (const QString& line : lines) {
            // Next() is read before the block is added, so it equals first for the opening line
            // alone, and only that line carries the paragraph's gap.
            Add({lineHeight, Next() == first ? gapBefore : 0, false, -1, [=](QPainter& p, const QRectF& r) {
                     p.setFont(font);
                     p.setPen(Qt::black);
                     p.drawText(QPointF(r.left(), r.top() + baseline), line);
                 }});
        }
        RunFrom(first);
    }

    // Headings ask to be kept with the next block, so that none is left alone at the foot of a
    // page.
    void Heading(const QString& text) { Text(text, Sans(HeadingPixels, true), SectionGap, true); }
    void Subheading(const QString& text, qreal gapBefore = ParagraphGap)
    {
        Text(text, Sans(SubheadingPixels, true), gapBefore, true);
    }

    // "Студент: " and the name, wrapped beside the label when longer than
    // the line, or a line to write it on by hand, beginning at least
    // labelRoom from the left.
    void Field(const QString& label, const QString& value, qreal labelRoom = 0)
    {
        const QFont font = Sans(BodyPixels);
        const QFontMetricsF metrics = Metrics(font);
        const qreal labelWidth = std::max(labelRoom, TextWidth(font, label));
        const qreal ascent = metrics.ascent();
        const qreal lineHeight = LineHeight(font);
        const qreal lead = (lineHeight - metrics.height()) / 2;
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // The value is measured in the width left beside the label, the same width it is drawn in.
        const qreal valueHeight =
            metrics.boundingRect(QRectF(0, 0, ReportBodyWidth - labelWidth, 1e6), flags, value).height();
        // An empty value still takes a full line, which gives the handwriting rule its room.
        const qreal height = std::max(lineHeight, valueHeight + 2 * lead);
        Add({height, 0, false, -1, [=](QPainter& p, const QRectF& r) {
                 p.setFont(font);
                 p.setPen(Qt::black);
                 const QRectF lines = r.adjusted(0, lead, 0, 0);
                 p.drawText(lines, flags, label);
                 const QRectF place = lines.adjusted(labelWidth, 0, 0, 0);
                 if (!value.isEmpty()) {
                     p.drawText(place, flags, value);
                     return;
                 }
                 p.setPen(QPen(Qt::black, RulePen));
                 // The rule lies slightly below the label's baseline: in a block 46 high with an
                 // ascent of 32 it is at (46 + 32) / 2 = 39, while the label stands at 3 + 32 =
                 // 35.
                 const qreal baseline = r.top() + (r.height() + ascent) / 2;
                 p.drawLine(QPointF(place.left(), baseline), QPointF(place.left() + HandwritingLine, baseline));
             }});
    }

    // The defaults describe a plain row: normal weight on white.
    struct TRowStyle {
        bool bold = false;
        QColor shade = Qt::white;
    };

    // One table row; the cells wrap within their columns where a text is wider.
    int Row(const QStringList& cells, const std::vector<qreal>& widths, const QFont& baseFont, TRowStyle style,
            int heading, qreal gapBefore = 0, bool keepWithNext = false)
    {
        // The weight is set before measuring, because bold text is wider and may wrap into more
        // lines. widths needs an entry for each cell, as it is indexed without a check.
        QFont font = baseFont;
        font.setBold(style.bold);
        const QFontMetricsF metrics = Metrics(font);
        qreal height = metrics.height();
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // The padding is taken off both sides here and again when drawing, so the text wraps
            // as measured. The tallest cell sets the height of the whole row.
            const QRectF room(0, 0, widths[static_cast<size_t>(c)] - 2 * CellPadding, 1e6);
            height = std::max(height, metrics.boundingRect(room, CellFlags, cells[c]).height());
        }
        height += 2 * CellPadding;
        return Add({height, gapBefore, keepWithNext, heading, [=](QPainter& p, const QRectF& r) {
                        p.setFont(font);
                        qreal x = r.left();
                        for (qsizetype c = 0; c < cells.size(); ++c) {
                            const QRectF cell(x, r.top(), widths[static_cast<size_t>(c)], r.height());
                            // The fill comes before the border. It also covers half of the edge
                            // shared with the cell to the left, and drawRect then strokes that
                            // edge again.
                            p.fillRect(cell, style.shade);
                            p.setPen(QPen(Qt::black, RulePen));
                            p.setBrush(Qt::NoBrush);
                            p.drawRect(cell);
                            p.drawText(cell.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding),
                                       CellFlags, cells[c]);
                            x += cell.width();
                        }
                    }});
    }

    // Moves the lists out, so this is the last call on a flow. The empty third member leaves the
    // layout without pages.
    TReportLayout Take() { return {std::move(blocks_), std::move(runs_), {}}; }

    // Wrapping anywhere lets a long number or name without spaces break inside a narrow cell.
    static constexpr int CellFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere;

private:
    QPainter& painter_;
    std::vector<TReportBlock> blocks_;
    std::vector<TReportRun> runs_;
};

// Widths of the columns when each holds its widest text on one line.
std::vector<qreal> NaturalWidths(const TFlow& flow, const QFont& font, const std::vector<QStringList>& rows)
{
    // Measured in bold even for plain rows, since the heading and the best variant are set in bold
    // within the same columns.
    QFont bold = font;
    bold.setBold(true);
    std::vector<qreal> widths;
    for (const QStringList& row : rows) {
        // Rows may differ in length: the list grows to the longest one, and new columns start at
        // 0.
        widths.resize(std::max(widths.size(), static_cast<size_t>(row.size())), 0);
        // A text 80 wide gives 80 + 2 × 10 + 1 = 101; the spare 1 keeps a text that just fits from
        // wrapping through rounding.
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)],
                                                      flow.TextWidth(bold, row[c].trimmed()) + 2 * CellPadding + 1);
    }
    return widths;
}

// The room left over is shared out evenly, so a table spans the width.
std::vector<qreal> Spread(std::vector<qreal> widths, qreal width = ReportBodyWidth)
{
    // Widths of 300 and 500 in a room of 1000 leave 200, so each column gains 100 and they become
    // 400 and 600. Columns that already fill or exceed the room come back unchanged, and an empty
    // list is kept from the division.
    const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
    if (total < width && !widths.empty()) {
        const qreal extra = (width - total) / static_cast<qreal>(widths.size());
        for (qreal& w : widths)
            w += extra;
    }
    return widths;
}

// The assignment answered, and a word on inputs changed since it was issued.
void AddAssignment(TFlow& flow, const TReportAssignment& assignment)
{
    if (!assignment.record)
        return;
    QString issued = ReportSubject(assignment);
    if (!assignment.record->student.isEmpty())
        issued += QStringLiteral(", студент ") + assignment.record->student;
    // The empty label takes no width, so the text begins at the left edge and wraps over the whole
    // body.
    flow.Field(QString(), issued);
    if (const QString note = ChangedInputsNote(assignment); !note.isEmpty())
        flow.Text(note, Sans(BodyPixels, true), ParagraphGap);
}

void AddTitle(TFlow& flow, const TReportContent& report)
{
    flow.Text(ReportWorkTitle, Sans(TitlePixels, true), 0, false, Qt::AlignHCenter);
    flow.Text(QStringLiteral("Программа «%1»").arg(ReportProgramName), Sans(SubtitlePixels), 0, false,
              Qt::AlignHCenter);
    flow.Text(QStringLiteral("Дата: %1").arg(DateText(report.date)), Sans(BodyPixels), SectionGap);
    flow.Field(QStringLiteral("Студент: "), report.student.name);
    flow.Field(QStringLiteral("Группа: "), report.student.group);
    AddAssignment(flow, report.assignment);
}

// A table of titles and values in two columns, kept on one page: it is short.
void AddPairs(TFlow& flow, const std::vector<std::pair<QString, QString>>& pairs, const std::vector<int>& groupRows = {})
{
    const QFont font = Sans(TablePixels);
    std::vector<QStringList> rows;
    for (const auto& [title, value] : pairs)
        rows.push_back({title, value});
    std::vector<qreal> widths = NaturalWidths(flow, font, rows);
    // With no pairs the measured list is empty; two entries are forced so that the indexing below
    // stays valid.
    widths.resize(2, 0);
    // The titles keep their width; a long typed text wraps in what is left.
    widths[0] = std::min(widths[0], ReportBodyWidth / 2);
    // In a body 1800 wide, titles needing 1200 are cut back to 900 and the values get the other
    // 900; titles needing 400 keep them and leave 1400.
    widths[1] = ReportBodyWidth - widths[0];
    for (size_t r = 0; r < rows.size(); ++r) {
        const bool group = std::find(groupRows.begin(), groupRows.end(), static_cast<int>(r)) != groupRows.end();
        // Each row but the last is tied to the one after it, which chains the table together:
        // three rows get true, true, false. The last is left free so that the table does not drag
        // the next block along.
        flow.Row(rows[r], widths, font, {group, Qt::white}, -1, 0, r + 1 < rows.size());
    }
}

void AddInputs(TFlow& flow, const TReportContent& report)
{
    flow.Heading(QStringLiteral("1. Исходные данные"));
    bool first = true;
    for (const TInputSection& section : report.wizard.sections) {
        // The first subheading follows the section heading directly and needs no gap of its own.
        flow.Subheading(section.caption, first ? 0 : ParagraphGap);
        first = false;
        std::vector<std::pair<QString, QString>> pairs;
        for (const TInputRow& row : section.rows)
            pairs.emplace_back(row.label, row.text);
        AddPairs(flow, pairs);
    }
}

void AddResults(TFlow& flow, const TReportContent& report)
{
    flow.Heading(QStringLiteral("2. Варианты компоновки блока"));
    flow.Text(QStringLiteral("Наилучший вариант (№ %1) выделен заливкой и полужирным шрифтом.").arg(report.bestVariant),
              Sans(BodyPixels), 0, true);

    // The headings are measured along with the rows, so a column is also wide enough for its own
    // title.
    std::vector<QStringList> all{report.headings};
    all.insert(all.end(), report.rows.begin(), report.rows.end());
    // The larger type when the whole table fits across the page; otherwise it
    // is split into bands.
    QFont font = Sans(TablePixels);
    std::vector<qreal> widths = NaturalWidths(flow, font, all);
    // The smaller type is taken only when it saves the table from being split. If the table is too
    // wide in both sizes, the larger type stays and the bands take care of the width.
    if (std::accumulate(widths.begin(), widths.end(), 0.0) > ReportBodyWidth) {
        const QFont narrow = Sans(NarrowTablePixels);
        const std::vector<qreal> narrowWidths = NaturalWidths(flow, narrow, all);
        if (std::accumulate(narrowWidths.begin(), narrowWidths.end(), 0.0) <= ReportBodyWidth) {
            font = narrow;
            widths = narrowWidths;
        }
    }
    const std::vector<std::vector<int>> bands = TableBands(widths, ReportBodyWidth);
    // One band spans the body; bands of a split table share the width of the
    // widest, so that none is stretched across the page.
    qreal bandWidth = ReportBodyWidth;
    if (bands.size() > 1) {
        bandWidth = 0;
        for (const std::vector<int>& band : bands) {
            qreal used = 0;
            for (const int c : band)
                used += widths[static_cast<size_t>(c)];
            // Bands using 1500 and 1300 are both set to 1500, and Spread then shares the missing
            // 200 among the columns of the second.
            bandWidth = std::max(bandWidth, used);
        }
    }
    for (const std::vector<int>& band : bands) {
        std::vector<qreal> bandWidths;
        for (const int c : band)
            bandWidths.push_back(widths[static_cast<size_t>(c)]);
        bandWidths = Spread(bandWidths, bandWidth);
        // Picks the band's columns out of a full row, repeating column 0 in each band. Rows must
        // be as long as the widest one, because at() accepts no index past the end.
        const auto cellsOf = [&](const QStringList& row) {
            QStringList cells;
            for (const int c : band)
                cells << row.at(c);
            return cells;
        };
        // The heading is kept with the first row beneath it, and its index goes into every row of
        // the band so that it can be repeated on a later page.
        const int heading =
            flow.Row(cellsOf(report.headings), bandWidths, font, {true, HeadingShade}, -1, ParagraphGap, true);
        // The run starts after the heading, so it counts data rows alone.
        const int firstRow = flow.Next();
        for (size_t r = 0; r < report.rows.size(); ++r) {
            // Variants are numbered from 1 and rows from 0: row 2 is variant 3.
            const bool best = static_cast<int>(r) + 1 == report.bestVariant;
            flow.Row(cellsOf(report.rows[r]), bandWidths, font,
                     best ? TFlow::TRowStyle{true, BestShade} : TFlow::TRowStyle{}, heading);
        }
        flow.RunFrom(firstRow);
    }
}

void AddSketch(TFlow& flow, const TReportContent& report)
{
    const QSize area = report.wizard.sketchArea;
    // A sketch area of 400 by 300 pixels takes 1000 by 750 on the page.
    const QSizeF size = QSizeF(area) * PictureScale;
    const QFont font = report.wizard.sketchFont;
    const int variant = report.bestVariant;
    flow.Add({size.height(), ParagraphGap, false, -1, [=](QPainter& p, const QRectF& r) {
                  // Saving and restoring keeps the shift and scale from reaching the blocks
                  // painted afterwards. The shift comes before the scale, so the centring offset
                  // is in report units while the sketch is drawn in its own pixels.
                  p.save();
                  p.translate(r.left() + (r.width() - size.width()) / 2, r.top());
                  p.scale(PictureScale, PictureScale);
                  PaintSketch(p, area, font, TSchemeDrawings(), variant);
                  p.restore();
              },
              TReportPicture::Sketch});
}

// The size of the fixed-width type at which the longest line fits across the body.
QFont DerivationFont(const TFlow& flow, const std::vector<TDerivation>& derivations)
{
    QFont font = Mono(DerivationPixels);
    qreal widest = 0;
    for (const TDerivation& derivation : derivations)
        for (const QString& line : derivation.lines)
            widest = std::max(widest, flow.TextWidth(font, line));
    // The width grows in proportion to the size: a line of 2100 in a body of 1800 turns 28 into 28
    // × 1800 / 2100 = 24. The cast rounds down, so that the line does not come out too wide, and
    // the size stops at 18.
    if (widest > ReportBodyWidth)
        font.setPixelSize(std::max(SmallestDerivationPixels,
                                   static_cast<int>(DerivationPixels * ReportBodyWidth / widest)));
    return font;
}

// The lines of a derivation form a run, and so does each of its paragraphs
// (an empty line parts them and is left out at the top of a page). A matrix's
// column heading begins with «№»: its rows repeat it on a page they go on to.
void AddDerivationLines(TFlow& flow, const QStringList& lines, const QFont& mono, qreal lineHeight)
{
    // Four lines «a», «b», empty, «c» starting at block 10 become blocks 10, 11 and 12. The empty
    // line closes the run 10 to 11, and the end adds the run 12 to 12 and then 10 to 12 for the
    // whole derivation.
    const int first = flow.Next();
    int paragraph = first;
    int heading = -1;
    qreal gap = 0;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            flow.RunFrom(paragraph);
            paragraph = flow.Next();
            // An empty line also ends a matrix, so later lines no longer refer to its column
            // heading.
            heading = -1;
            // Empty lines add up: two in succession put two line heights before the next text. At
            // the end of the list they leave nothing behind, as no block takes up the gap.
            gap += lineHeight;
            continue;
        }
        const int index = flow.Add({lineHeight, gap, false, heading, [=](QPainter& p, const QRectF& r) {
                                        p.setFont(mono);
                                        p.setPen(Qt::black);
                                        p.drawText(QPointF(r.left(), r.top() + p.fontMetrics().ascent()), line);
                                    }});
        gap = 0;
        // Set only after the line was added, so a column heading does not name itself as its own
        // heading.
        if (line.startsWith(QStringLiteral("№")))
            heading = index;
    }
    // If the list ended with an empty line, this range is empty and RunFrom drops it.
    flow.RunFrom(paragraph);
    flow.RunFrom(first);
}

void AddBest(TFlow& flow, const TReportContent& report)
{
    // bestVariant counts from 1; at() throws for a number outside the rows, a 0 included, instead
    // of reading past them.
    const QStringList& best = report.rows.at(static_cast<size_t>(report.bestVariant - 1));
    const QFont body = Sans(BodyPixels);
    flow.Heading(QStringLiteral("3. Наилучший вариант: № %1").arg(report.bestVariant));
    // Passing the values to one arg call fills them in a single pass, so a percent sign within a
    // value is not taken for a placeholder.
    flow.Text(QStringLiteral("Размер ПП: %1;  корпус: %2;  показатель качества K = %3")
                  .arg(best.at(ResultColumn::BoardSize), best.at(ResultColumn::Housing), best.at(ResultColumn::Quality)),
              body);
    // value() yields an empty string where the list is shorter than three.
    flow.Text(QStringLiteral("Нормированные значения: масса %1,  объём %2,  интенсивность отказов %3")
                  .arg(report.normalizedValues.value(0), report.normalizedValues.value(1),
                       report.normalizedValues.value(2)),
              body);
    AddSketch(flow, report);

    flow.Subheading(QStringLiteral("Расчёт величин варианта № %1").arg(report.bestVariant), SectionGap);
    const QFont mono = DerivationFont(flow, report.derivations);
    // The bare font height, without LineSpacing, sets derivation lines closer together than body
    // text.
    const qreal lineHeight = flow.Metrics(mono).height();
    for (const TDerivation& derivation : report.derivations) {
        flow.Subheading(QStringLiteral("Столбец «%1»").arg(derivation.column));
        AddDerivationLines(flow, derivation.lines, mono, lineHeight);
    }
}

void AddChart(TFlow& flow, const TReportContent& report)
{
    flow.Heading(QStringLiteral("4. График площади платы от числа выводов"));
    if (!report.chart) {
        flow.Text(QStringLiteral("График не построен: на странице «График» не выбраны типы корпусов."),
                  Sans(BodyPixels));
        return;
    }
    const TChartPage::TShownChart& shown = report.shownChart;
    flow.Text(QStringLiteral("Типы корпусов: %1;  число ИС: %2 Х %3").arg(shown.pairItem).arg(shown.nY).arg(shown.nX),
              Sans(BodyPixels), 0, true);
    // The closure holds its own shared pointer, which keeps the chart alive until the page is
    // painted.
    const std::shared_ptr<TPnGraph> chart = report.chart;
    // This resizes the shared chart itself, not a copy, and the closure paints it at whatever size
    // it has by then. It must therefore keep this size until painting is done, or it will not
    // match the height reserved below.
    chart->resize(ChartSize);
    const QSizeF size = QSizeF(ChartSize) * PictureScale;
    flow.Add({size.height(), ParagraphGap, false, -1, [=](QPainter& p, const QRectF& r) {
                  p.save();
                  p.translate(r.topLeft());
                  p.scale(PictureScale, PictureScale);
                  chart->Paint(p);
                  p.restore();
              },
              TReportPicture::Chart});
}

void AddReference(TFlow& flow, const TReportContent& report)
{
    flow.Heading(QStringLiteral("5. Справочные данные"));
    // The rows without a value title a group.
    std::vector<int> groups;
    // Gathers row numbers, which AddPairs sets in bold: with empty values in rows 0 and 4 it
    // passes 0 and 4.
    for (size_t r = 0; r < report.reference.size(); ++r)
        if (report.reference[r].second.isEmpty())
            groups.push_back(static_cast<int>(r));
    AddPairs(flow, report.reference, groups);
}

// The student's conclusions as typed, a paragraph for each line of the text;
// without them, ruled lines to write them by hand.
void AddConclusions(TFlow& flow, const TReportContent& report)
{
    flow.Heading(QStringLiteral("6. Выводы"));
    const QFont body = Sans(BodyPixels);
    // Conclusions made up of spaces and line breaks alone count as empty.
    if (report.student.conclusions.trimmed().isEmpty()) {
        // Both factors apply: a font 40 high gives 40 × 1.15 × 1.6 = 73.6 between rules.
        const qreal height = flow.LineHeight(body) * HandwritingSpacing;
        const int first = flow.Next();
        for (int line = 0; line < HandwritingLines; ++line) {
            flow.Add({height, 0, false, -1, [](QPainter& p, const QRectF& r) {
                          p.setPen(QPen(Qt::black, RulePen));
                          // The rule is raised by its own thickness to stay inside the block.
                          p.drawLine(r.bottomLeft() - QPointF(0, RulePen), r.bottomRight() - QPointF(0, RulePen));
                      }});
        }
        flow.RunFrom(first);
        return;
    }
    // The gap belongs to the next paragraph printed. Lines «a», «b», empty, «c» get gaps of 0, 15
    // and 30; further empty lines in succession do not widen it.
    qreal gap = 0;
    for (const QString& paragraph : report.student.conclusions.split(QLatin1Char('\n'))) {
        if (paragraph.trimmed().isEmpty()) {
            gap = ParagraphGap;
            continue;
        }
        flow.Paragraph(paragraph.trimmed(), body, gap);
        gap = ParagraphGap / 2;
    }
}

// The teacher's lines, kept together at the report's end, one beneath the other.
void AddMark(TFlow& flow)
{
    const QStringList labels{QStringLiteral("Оценка: "), QStringLiteral("Подпись преподавателя: "),
                             QStringLiteral("Дата проверки: ")};
    // The widest label sets where all three rules begin, so that they stand in one column.
    qreal labelRoom = 0;
    for (const QString& label : labels)
        labelRoom = std::max(labelRoom, flow.TextWidth(Sans(BodyPixels), label));
    const int first = flow.Next();
    for (const QString& label : labels) {
        flow.Field(label, QString(), labelRoom);
        // Field adds exactly one block with no gap and no tie to the next, so both are set here
        // afterwards. Next() - 1 is the block just added: the first gets 60, the other two 30.
        flow.Last().gapBefore = flow.Next() - 1 == first ? SectionGap : ParagraphGap;
        flow.Last().keepWithNext = true;
    }
    // Nothing follows the last line, so its tie is undone.
    flow.Last().keepWithNext = false;
}

} // namespace

std::vector<std::vector<int>> TableBands(const std::vector<qreal>& widths, qreal room)
{
    if (widths.empty())
        return {};
    // Bands beginning with column 0, filled up to limit from left to right.
    const auto fill = [&widths](qreal limit) {
        std::vector<std::vector<int>> bands{{0}};
        qreal used = widths[0];
        for (size_t c = 1; c < widths.size(); ++c) {
            // A band takes at least one column besides column 0, even one that exceeds the limit;
            // without the size test such a column would leave a band holding column 0 alone.
            if (used + widths[c] > limit && bands.back().size() > 1) {
                bands.push_back({0});
                used = widths[0];
            }
            bands.back().push_back(static_cast<int>(c));
            used += widths[c];
        }
        return bands;
    };
    // Filling to the full room gives the fewest bands, and that count is what a smaller limit has
    // to match. Widths 100, 300, 300, 300, 300 in a room of 1000 give {0, 1, 2, 3} and {0, 4}.
    const std::vector<std::vector<int>> widest = fill(room);
    // The smallest limit that needs no more bands than the room does: the
    // columns shared out as evenly as they go.
    std::vector<qreal> limits;
    // Only sums of column 0 and a stretch of neighbouring columns can change how fill divides the
    // table, so these are the only limits worth trying. In the example they are 400, 700 and 1000,
    // with repeats.
    for (size_t from = 1; from < widths.size(); ++from) {
        qreal used = widths[0];
        for (size_t to = from; to < widths.size(); ++to) {
            used += widths[to];
            if (used <= room)
                limits.push_back(used);
        }
    }
    std::sort(limits.begin(), limits.end());
    // In ascending order the first match is the smallest. Here 400 needs four bands and is passed
    // over, while 700 gives {0, 1, 2} and {0, 3, 4}, two bands as before.
    for (const qreal limit : limits) {
        std::vector<std::vector<int>> bands = fill(limit);
        if (bands.size() <= widest.size())
            return bands;
    }
    // Reached when there was no limit to try: the table has a single column, or no other column
    // fits beside column 0.
    return widest;
}

// The section numbers are written into the headings, so changing the order of these calls means
// renumbering them too.
TReportLayout ReportFlow(const TReportContent& report, QPainter& painter)
{
    TFlow flow(painter);
    AddTitle(flow, report);
    AddInputs(flow, report);
    AddResults(flow, report);
    AddBest(flow, report);
    AddChart(flow, report);
    AddReference(flow, report);
    AddConclusions(flow, report);
    AddMark(flow);
    return flow.Take();
}

void PaintPageFrame(QPainter& painter, const TReportContent& report, int page, int pageCount)
{
    const QFont font = Sans(FramePixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    const qreal height = metrics.height();
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    const QRectF header(0, 0, ReportBodyWidth, height);
    const QString program = QStringLiteral("%1. %2").arg(ReportProgramName, ReportWorkTitle);
    painter.drawText(header, flags | Qt::AlignLeft, program);
    QStringList student;
    // Blank parts are left out before joining, so a missing name or group leaves no stray comma.
    for (const QString& part : {report.student.name, report.student.group})
        if (!part.trimmed().isEmpty())
            student << part.trimmed();
    // A long name is shortened here beside the program's name; the title holds it whole.
    const qreal room = ReportBodyWidth - metrics.horizontalAdvance(program) - HeaderGap;
    // Both header texts share one rectangle, aligned to opposite sides; shortening the student's
    // to the remaining room keeps them from overlapping.
    painter.drawText(header, flags | Qt::AlignRight,
                     metrics.elidedText(student.join(QStringLiteral(", ")), Qt::ElideRight, room));
    painter.setPen(QPen(Qt::black, RulePen));
    painter.drawLine(QPointF(0, height + 10), QPointF(ReportBodyWidth, height + 10));

    const QRectF footer(0, FooterTop, ReportBodyWidth, height);
    painter.drawLine(QPointF(0, FooterTop - 10), QPointF(ReportBodyWidth, FooterTop - 10));
    painter.drawText(footer, flags | Qt::AlignRight, QStringLiteral("Стр. %1 из %2").arg(page).arg(pageCount));
    painter.drawText(footer, flags | Qt::AlignLeft, DateText(report.date));
}
