// The worked example's report as a PDF, read back as a reader gets it: its
// text, its fonts, its pages and its pictures.
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "design/Maindef.h"
#include "chart/Pngr.h"
#include "report/ReportFile.h"
#include "ReportTestSupport.h"

namespace {

constexpr qreal PointsPerMillimetre = 72 / 25.4;
// The corner of the page's margins, in millimetres (left 20, top 10).
const QPointF MarginCorner(20, 10);

// The boxes of the words of each page, in points, as a reader finds them.
std::vector<std::vector<QRectF>> WordBoxesByPage(const QString& pdf)
{
    const QString boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"));
    std::vector<std::vector<QRectF>> pages;
    for (const QString& page : boxes.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        pages.emplace_back();
        for (const QRegularExpressionMatch& m : word.globalMatch(page))
            pages.back().emplace_back(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return pages;
}

// No word of any page stands outside the page's margins.
void ExpectWordsWithinMargins(const QString& pdf)
{
    const QRectF margins(MarginCorner * PointsPerMillimetre, QPointF(200, 287) * PointsPerMillimetre);
    const QRectF allowed = margins.adjusted(-1, -1, 1, 1);
    size_t words = 0;
    for (const std::vector<QRectF>& page : WordBoxesByPage(pdf)) {
        for (const QRectF& box : page)
            EXPECT_TRUE(allowed.contains(box)) << "word at " << box.x() << ", " << box.y();
        words += page.size();
    }
    EXPECT_GT(words, 500u);
}

// No two words of a page's header (the program on the left, the student on
// the right) run into each other.
void ExpectHeaderWordsApart(const QString& pdf)
{
    const qreal bodyTop = (MarginCorner.y() + ReportBodyTop / 10) * PointsPerMillimetre;
    const std::vector<std::vector<QRectF>> pages = WordBoxesByPage(pdf);
    EXPECT_FALSE(pages.empty());
    for (size_t page = 0; page < pages.size(); ++page) {
        std::vector<QRectF> header;
        std::copy_if(pages[page].begin(), pages[page].end(), std::back_inserter(header),
                     [&](const QRectF& box) { return box.bottom() < bodyTop; });
        EXPECT_GT(header.size(), 3u) << "page " << page + 1;
        for (size_t i = 0; i < header.size(); ++i)
            for (size_t j = i + 1; j < header.size(); ++j)
                EXPECT_FALSE(header[i].intersects(header[j]))
                    << "page " << page + 1 << ": words at x " << header[i].x() << " and " << header[j].x();
    }
}

class ReportPdf : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        FinishWorkedExample();
        pdf = folder.filePath(QStringLiteral("report.pdf"));
        SaveReport({pdf});
        ASSERT_TRUE(QFileInfo::exists(pdf)) << fake.boxes.LastText().toStdString();
        text = Collapsed(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        report = ReportShown();
    }

    void ExpectInText(const QString& shown, const char* what)
    {
        const QString collapsed = Collapsed(shown);
        if (!collapsed.isEmpty()) {
            EXPECT_TRUE(text.contains(collapsed)) << what << ": " << collapsed.toStdString();
        }
    }

    QString pdf;
    QString text;
    TReportContent report;
};

TEST_F(ReportPdf, HoldsEveryResultCellDerivationLineInputAndTheStudent)
{
    ASSERT_EQ(VariantCount, 13);
    ASSERT_EQ(report.rows.size(), 13u);
    for (const QString& heading : report.headings)
        ExpectInText(heading, "heading");
    for (const QStringList& row : report.rows)
        for (const QString& cell : row)
            ExpectInText(cell, "results cell");

    ASSERT_EQ(report.derivations.size(), 9u);
    for (const TDerivation& derivation : report.derivations) {
        EXPECT_FALSE(derivation.lines.isEmpty()) << derivation.column.toStdString();
        for (const QString& line : derivation.lines)
            ExpectInText(line, "derivation line");
    }

    size_t inputs = 0;
    for (const TInputSection& section : report.wizard.sections) {
        ExpectInText(section.caption, "page");
        for (const TInputRow& row : section.rows) {
            ExpectInText(row.label, "input label");
            ExpectInText(row.text, "input text");
            ++inputs;
        }
    }
    EXPECT_EQ(inputs, 8u + 15u + 4u);
    for (const char* choice : {"2102", "Разъемная", "ГРПМШ1-45", "Колодка"})
        ExpectInText(QString::fromUtf8(choice), "list choice");

    ExpectInText(QStringLiteral("Иванова Мария"), "name");
    ExpectInText(QStringLiteral("ЭВС-21"), "group");
    ExpectInText(QStringLiteral("Лабораторная работа №1"), "title");
    ExpectInText(QStringLiteral("Конструирование ЛР №1"), "program");
    for (const auto& [title, value] : report.reference) {
        ExpectInText(title, "reference title");
        ExpectInText(value, "reference value");
    }
}

TEST_F(ReportPdf, EmbedsEveryFont)
{
    const QStringList lines = RunTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines, then one line per font: name, type, encoding, emb, sub, uni, ...
    ASSERT_GT(lines.size(), 2);
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << line.toStdString();
        EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes")) << line.toStdString();
    }
}

// Every page carries "Стр. N из M", M being the layout's page count, and no
// word of any page stands outside the page's margins: no row, column or line
// is cut.
TEST_F(ReportPdf, HasThePagesOfTheLayoutWithNothingCut)
{
    const int pages = static_cast<int>(LayoutOnPdf(report).pages.size());
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages)))) << info.toStdString();
    for (int page = 1; page <= pages; ++page)
        ExpectInText(QStringLiteral("Стр. %1 из %2").arg(page).arg(pages), "page number");

    ExpectWordsWithinMargins(pdf);
}

// The sketch and the chart, looked at where the layout puts them: drawn, the
// sketch's scheme picture too.
TEST_F(ReportPdf, DrawsTheSketchAndTheChart)
{
    constexpr int Dpi = 50;
    const TReportLayout layout = LayoutOnPdf(report);
    int pictures = 0;
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        for (const TPlacedBlock& placed : layout.pages[page]) {
            const TReportBlock& block = layout.blocks[static_cast<size_t>(placed.block)];
            if (block.picture == TReportPicture::None)
                continue;
            ++pictures;
            const QString prefix = folder.filePath(QStringLiteral("page"));
            const QString number = QString::number(page + 1);
            RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(Dpi),
                                                 QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                                 QStringLiteral("-singlefile"), pdf, prefix});
            const QImage image(prefix + QStringLiteral(".png"));
            ASSERT_FALSE(image.isNull());
            // Tenths of a millimetre from the margins' corner to pixels.
            const qreal scale = Dpi / 254.0;
            QRectF place(0, ReportBodyTop + placed.top, ReportBodyWidth, block.height);
            // Of the sketch, a middle part of its scheme picture, clear of its
            // lines and frame.
            if (block.picture == TReportPicture::Sketch)
                place = QRectF(place.left() + place.width() * 0.4, place.top() + place.height() * 0.4,
                               place.width() * 0.2, place.height() * 0.5);
            const QRect pixels = QRectF((place.topLeft() + MarginCorner * 10) * scale, place.size() * scale).toRect();
            int dark = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
            EXPECT_GT(dark, pixels.width() * pixels.height() / 100)
                << (block.picture == TReportPicture::Sketch ? "sketch" : "chart") << " on page " << page + 1;
        }
    }
    EXPECT_EQ(pictures, 2);
}

// The chart on paper is the screen's chart, ranges and series alike, but for
// the line styles: the four series stay apart without their colours. The
// screen's chart keeps its look.
TEST_F(ReportPdf, ChartIsTheScreensWithThePackagesApartInBlackAndWhite)
{
    const TPnGraph& screen = *form->ChartPage().ICGraph;
    ASSERT_TRUE(report.chart);
    const TPnGraph& paper = *report.chart;
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(paper.Range(i), screen.Range(i)) << "range " << i;
    ASSERT_EQ(paper.SeriesCount(), 4);
    std::set<Qt::PenStyle> styles;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(paper.Series(i).Name, screen.Series(i).Name);
        EXPECT_EQ(paper.Series(i).PointCount, screen.Series(i).PointCount);
        EXPECT_EQ(paper.Series(i).YValues, screen.Series(i).YValues);
        styles.insert(paper.Series(i).PenStyle);
    }
    EXPECT_EQ(styles.size(), 4u);
    EXPECT_EQ(screen.Series(3).PenStyle, Qt::SolidLine);
    EXPECT_EQ(screen.Series(4).PenStyle, Qt::DashLine);
}

// A table too wide for the page even in the smaller type goes into bands, each
// beginning with the variant number, and still nothing is cut.
TEST_F(ReportPdf, SplitsATableTooWideIntoBandsWithNothingCut)
{
    TReportContent wide = ReportShown();
    wide.student = {};
    for (QStringList& row : wide.rows)
        row[9] = row[9] + QStringLiteral(" — корпус с очень длинным описанием");
    const QString widePdf = folder.filePath(QStringLiteral("wide.pdf"));
    ASSERT_TRUE(SaveReportPdf(wide, widePdf).isEmpty());
    const QString wideText = Collapsed(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), widePdf,
                                                                           QStringLiteral("-")}));
    for (const QStringList& row : wide.rows)
        for (const QString& cell : row)
            EXPECT_TRUE(wideText.contains(Collapsed(cell))) << cell.toStdString();
    // The heading of the variant number at least once in each band.
    EXPECT_GE(wideText.count(Collapsed(wide.headings[0])), 2);
    ExpectWordsWithinMargins(widePdf);
}

// A name and a group longer than a line: the title wraps them and keeps them
// whole, the header shortens them beside the program's name, nothing is cut.
TEST_F(ReportPdf, FitsALongNameAndGroupInTheTitleAndTheHeaders)
{
    TReportContent longer = ReportShown();
    longer.student = {QStringLiteral("Константинопольская-Преображенская Александра-Елизавета Вячеславовна "
                                     "Длинноимённая Двойная"),
                      QStringLiteral("ЭВС-21Б, подгруппа 2, бригада 7 (вечернее отделение, второй поток)"),
                      QString()};
    const QString longPdf = folder.filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(SaveReportPdf(longer, longPdf).isEmpty());
    const QString longText = Collapsed(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), longPdf,
                                                                           QStringLiteral("-")}));
    EXPECT_TRUE(longText.contains(Collapsed(longer.student.name))) << longText.left(600).toStdString();
    EXPECT_TRUE(longText.contains(Collapsed(longer.student.group)));
    ExpectWordsWithinMargins(longPdf);
    ExpectHeaderWordsApart(longPdf);
}

// Conclusions longer than a page, one paragraph without a blank among them:
// broken into lines that go on to the next page, nothing cut, nothing lost.
TEST_F(ReportPdf, FitsConclusionsLongerThanAPage)
{
    TReportContent longer = ReportShown();
    QStringList paragraphs;
    for (int i = 1; i <= 40; ++i)
        paragraphs << QStringLiteral("Абзац %1: площадь платы растёт с числом выводов корпуса, а масса блока — с "
                                     "числом функциональных ячеек.").arg(i);
    paragraphs << QStringLiteral("Слово") + QString(200, QChar(0x44F));
    longer.student.conclusions = paragraphs.join(QLatin1Char('\n'));
    const QString longPdf = folder.filePath(QStringLiteral("conclusions.pdf"));
    ASSERT_TRUE(SaveReportPdf(longer, longPdf).isEmpty());
    const QString longText = Collapsed(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), longPdf,
                                                                           QStringLiteral("-")}));
    for (int i = 1; i <= 40; ++i)
        EXPECT_TRUE(longText.contains(QStringLiteral("Абзац %1:").arg(i))) << i;
    // The word longer than a line is broken where it has to be, and whole.
    EXPECT_TRUE(QString(longText).remove(QLatin1Char(' ')).contains(paragraphs.last()));
    ExpectWordsWithinMargins(longPdf);
}

} // namespace
