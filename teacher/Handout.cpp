/*
 * Draws a set of assignments as a PDF held in memory. HandoutPdf gives all cards the height of the
 * longest one, then places them in the order of the set, opening new pages as they fill. CardLines
 * turns an assignment into rows of text and PaintCard lays them out, both for the same line height
 * measured against the PDF writer.
 */
#include "Handout.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "datafile/InputLabels.h"

namespace {

// The page in tenths of a millimetre.
constexpr int kResolution = 254;
// At 254 dots to the inch of 25.4 mm one unit is 0.1 mm, so the margin is 10 mm and the padding 4
// mm.
constexpr qreal kMargin = 100;
constexpr qreal kPadding = 40;
constexpr int kColumns = 2;
constexpr int kTextPixels = 30; // 3 mm, about 8.5 points
constexpr int kTitlePixels = 34;

// The tool has no window; the fonts still need a GUI application, which the
// offscreen platform gives without a display.
void EnsureGuiApplication()
{
    if (QGuiApplication::instance() != nullptr)
        return;
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does;
    // statics last until the program ends.
    static int argc = 3;
    static char name[] = "konstr-lr1-teacher";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    // Qt's notes on a missing runtime folder and the like are no business of the teacher's.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication application(argc, argv);
    // Only the start-up is silenced; later messages reach the earlier handler again.
    qInstallMessageHandler(previous);
}

QFont Sans(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// One row of a card; with an empty value the label may take the full width.
struct TCardLine {
    QString label;
    QString value;
    bool title = false;
};

std::vector<TCardLine> CardLines(const TIssuedAssignment& issued)
{
    const TAssignmentRecord& record = issued.record;
    QString heading = QStringLiteral("Задание № %1").arg(record.number);
    if (!record.group.isEmpty())
        heading = QStringLiteral("Группа %1. ").arg(record.group) + heading;
    std::vector<TCardLine> lines{{heading, {}, true}};
    if (!record.student.isEmpty())
        lines.push_back({QStringLiteral("Студент"), record.student});
    lines.push_back({QStringLiteral("Зерно"), record.seed});
    // label.text points to a member of TInputTexts: the same pointer asks whether the field was
    // issued and fetches its value.
    for (const TInputLabel& label : InputLabels)
        if (IsIssuedField(record, label.text))
            lines.push_back({QString::fromUtf8(label.heading), issued.inputs.*label.text});
    if (record.taskOnly)
        lines.push_back({QStringLiteral("Массы, размеры и шаги - по справочнику"), {}});
    return lines;
}

void PaintCard(QPainter& painter, const QRectF& card, const std::vector<TCardLine>& lines, qreal lineHeight)
{
    const QRectF inner = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const qreal labelWidth = inner.width() * 0.66;
    qreal y = inner.top();
    for (const TCardLine& line : lines) {
        painter.setFont(line.title ? Sans(kTitlePixels, true) : Sans(kTextPixels));
        const QRectF row(inner.left(), y, inner.width(), lineHeight);
        if (line.title || line.value.isEmpty()) {
            painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line.label);
        } else {
            // Moving the right edge by labelWidth - inner.width() leaves a box labelWidth wide. On
            // A4 a card is about 870 units wide inside, so the label gets about 574 and the value
            // 296; the label is cut 10 units sooner to keep a gap.
            painter.drawText(row.adjusted(0, 0, labelWidth - inner.width(), 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(painter.font()).elidedText(line.label, Qt::ElideRight, labelWidth - 10));
            painter.drawText(row.adjusted(labelWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(painter.font()).elidedText(line.value, Qt::ElideRight,
                                                                      inner.width() - labelWidth));
        }
        // The title's extra 0.4 of a line is the 0.4 that HandoutPdf adds to the card height;
        // change both together.
        y += lineHeight * (line.title ? 1.4 : 1.0);
    }
}

} // namespace

QByteArray HandoutPdf(const std::vector<TIssuedAssignment>& set)
{
    // Must come before any font is measured or painted.
    EnsureGuiApplication();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and then the writer, which finishes the document in
        // the buffer before its data is returned.
        QPdfWriter writer(&pdf);
        writer.setResolution(kResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Задания к лабораторной работе №1"));
        writer.setCreator(QStringLiteral("konstr-lr1-teacher"));
        QPainter painter(&writer);
        const QRectF page(0, 0, writer.width(), writer.height());
        const QRectF body = page.adjusted(kMargin, kMargin, -kMargin, -kMargin);
        const qreal lineHeight = QFontMetricsF(Sans(kTextPixels), &writer).height() * 1.25;
        size_t longest = 0;
        for (const TIssuedAssignment& issued : set)
            longest = std::max(longest, CardLines(issued).size());
        const qreal cardHeight = (static_cast<qreal>(longest) + 0.4) * lineHeight + 2 * kPadding;
        // At least one row, even for a card taller than the page; with none, perPage would be 0
        // and the remainder below would divide by it.
        const int rows = std::max(1, static_cast<int>(body.height() / cardHeight));
        const qreal cardWidth = body.width() / kColumns;
        const int perPage = rows * kColumns;
        for (size_t i = 0; i < set.size(); ++i) {
            const int place = static_cast<int>(i) % perPage;
            // The writer begins with a page already open, so the first card asks for none.
            if (place == 0 && i > 0)
                writer.newPage();
            // Cards run left to right, then down: place 3 is the right column of the second row.
            const QRectF card(body.left() + (place % kColumns) * cardWidth, body.top() + (place / kColumns) * cardHeight,
                              cardWidth, cardHeight);
            // The pen is set back for each card, since the previous one left it grey and dashed.
            painter.setPen(Qt::black);
            PaintCard(painter, card, CardLines(set[i]), lineHeight);
            // Cut lines: dashed, along every card's edges.
            painter.setPen(QPen(Qt::gray, 2, Qt::DashLine));
            painter.drawRect(card);
        }
    }
    return pdf.data();
}
