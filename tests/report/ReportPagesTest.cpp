// The report's pages as a reader gets them: no table, derivation or matrix
// cut with fewer than three lines on a page, the headings repeated where a
// table goes on, the chart's legend clear of the curves on paper, and the
// student's conclusions with the teacher's lines at the end.
#include <QBuffer>
#include <QFontMetrics>
#include <QLineF>
#include <QPdfWriter>

#include <algorithm>
#include <map>
#include <vector>

#include "chart/Pngr.h"
#include "report/ReportFile.h"
#include "report/ReportSections.h"
#include "ReportTestSupport.h"

namespace {

struct TCase {
    const char* name;
    TWizardInputs inputs;
    int pair; // the chart page's package pair
};

const std::vector<TCase>& Cases()
{
    static const std::vector<TCase> cases{
        {"worked example", {}, 0},
        {"book construction", BookInputs(), 1},
        {"long number texts", LongNumberInputs(), 0},
    };
    return cases;
}

// The lines of each page as pdftotext lays them out, blanks collapsed, empty
// lines left out.
std::vector<QStringList> PageLines(const QString& pdf)
{
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    std::vector<QStringList> pages;
    for (const QString& page : text.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!Collapsed(line).isEmpty())
                lines << Collapsed(line);
        if (!lines.isEmpty())
            pages.push_back(lines);
    }
    return pages;
}

// Reads the pages line by line, in order: each text is looked for after the
// one found before it, so that a line the report prints twice is told apart
// by where it stands.
class TReader {
public:
    explicit TReader(std::vector<QStringList> pages) : pages_(std::move(pages)) {}

    // The page (from 0) of the next line that reads so, or -1.
    int PageOf(const QString& text)
    {
        const QString wanted = Collapsed(text);
        for (; page_ < pages_.size(); ++page_, line_ = 0) {
            for (; line_ < static_cast<size_t>(pages_[page_].size()); ++line_) {
                if (pages_[page_][static_cast<qsizetype>(line_)] == wanted) {
                    lastLine_ = static_cast<int>(line_++);
                    return static_cast<int>(page_);
                }
            }
        }
        return -1;
    }
    // The line of the page where the last text looked for was found.
    int LastLine() const { return lastLine_; }

    // Whether the page reads so in one of its lines before this one.
    bool Above(int page, int line, const QString& text) const
    {
        const QStringList& lines = pages_.at(static_cast<size_t>(page));
        const qsizetype at = lines.indexOf(Collapsed(text));
        return at >= 0 && at < line;
    }

private:
    std::vector<QStringList> pages_;
    size_t page_ = 0;
    size_t line_ = 0;
    int lastLine_ = -1;
};

// A piece of a block on a page: how many of its lines stand there.
std::map<int, int> LinesPerPage(const std::vector<int>& pages)
{
    std::map<int, int> pieces;
    for (const int page : pages)
        ++pieces[page];
    return pieces;
}

void ExpectNoShortPiece(const std::vector<int>& pages, const std::string& what)
{
    const std::map<int, int> pieces = LinesPerPage(pages);
    if (pieces.size() < 2)
        return;
    for (const auto& [page, lines] : pieces)
        EXPECT_GE(lines, MinLinesAtBreak) << what << ": " << lines << " line(s) on page " << page + 1;
}

class ReportPages : public ReportTest {
protected:
    QString SavePdf(const TCase& c)
    {
        FinishWith(c.inputs, c.pair);
        report = ReportShown();
        const QString pdf = folder.filePath(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));
        EXPECT_TRUE(SaveReportPdf(report, pdf).isEmpty());
        return pdf;
    }

    TReportContent report;
};

// Every row of the results table is found; where the table goes on to a
// page, three rows at least stand there under the heading repeated, and three
// at least are left behind. The same of every derivation and of each of its
// paragraphs (a matrix is one); a matrix going on repeats its column heading.
TEST_F(ReportPages, NoTableDerivationOrMatrixLeavesFewerThanThreeLinesOnAPage)
{
    for (const TCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TReader reader(PageLines(SavePdf(c)));
        const QString heading = Collapsed(report.headings.join(QLatin1Char(' ')));

        // The line of the first row on each page of the table.
        std::map<int, int> firstRows;
        std::vector<int> rowPages;
        for (const QStringList& row : report.rows) {
            rowPages.push_back(reader.PageOf(row.join(QLatin1Char(' '))));
            ASSERT_GE(rowPages.back(), 0) << "row " << rowPages.size() << " not found";
            firstRows.emplace(rowPages.back(), reader.LastLine());
        }
        ExpectNoShortPiece(rowPages, "results table");
        for (const auto& [page, line] : firstRows)
            EXPECT_TRUE(reader.Above(page, line, heading)) << "no heading on page " << page + 1;

        for (const TDerivation& derivation : report.derivations) {
            const std::string column = derivation.column.toStdString();
            std::vector<int> linePages;
            std::vector<int> paragraphPages;
            QString matrixHeading;
            std::map<int, int> firstRows; // of the matrix, on each of its pages
            const auto endParagraph = [&] {
                ExpectNoShortPiece(paragraphPages, column + " paragraph");
                for (const auto& [page, line] : firstRows)
                    EXPECT_TRUE(reader.Above(page, line, matrixHeading))
                        << column << ": matrix without its heading on page " << page + 1;
                paragraphPages.clear();
                matrixHeading.clear();
                firstRows.clear();
            };
            for (const QString& line : derivation.lines) {
                if (line.trimmed().isEmpty()) {
                    endParagraph();
                    continue;
                }
                const int page = reader.PageOf(line);
                ASSERT_GE(page, 0) << column << ": not found: " << line.toStdString();
                linePages.push_back(page);
                if (line.startsWith(QStringLiteral("№"))) {
                    matrixHeading = line;
                    continue;
                }
                paragraphPages.push_back(page);
                if (!matrixHeading.isEmpty())
                    firstRows.emplace(page, reader.LastLine());
            }
            endParagraph();
            ExpectNoShortPiece(linePages, column);
        }
    }
}

// The box of the legend, grown by half a pen and a little more: a curve
// touching it meets it.
QRectF LegendBox(const TPlotGeometry& g)
{
    return QRectF(QPointF(static_cast<double>(g.LegendLeft), static_cast<double>(g.LegendTop)),
                  QPointF(static_cast<double>(g.LegendRight), static_cast<double>(g.LegendBottom)))
        .adjusted(-1, -1, 1, 1);
}

bool Meets(const QLineF& segment, const QRectF& box)
{
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const std::vector<QLineF> edges{{box.topLeft(), box.topRight()},
                                    {box.topRight(), box.bottomRight()},
                                    {box.bottomRight(), box.bottomLeft()},
                                    {box.bottomLeft(), box.topLeft()}};
    return std::any_of(edges.begin(), edges.end(), [&](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

// The axes with their arrowheads and the grid lines, as the chart draws them.
std::vector<QLineF> AxesAndGrid(const TPnGraph& chart, const TPlotGeometry& g)
{
    const auto x = [](auto v) { return static_cast<double>(v); };
    const double X0 = x(g.X0);
    const double Y0 = x(g.Y0);
    std::vector<QLineF> lines{{x(g.L) - 5, Y0, x(g.R) + 5, Y0},     {X0, x(g.T) - 5, X0, x(g.B) + 5},
                              {x(g.R), Y0 - 3, x(g.R) + 5, Y0},     {x(g.R) + 5, Y0, x(g.R), Y0 + 3},
                              {X0 - 3, x(g.T), X0, x(g.T) - 5},     {X0, x(g.T) - 5, X0 + 3, x(g.T)}};
    if (chart.DrawGrid()) {
        for (const long double v : chart.XTickValues())
            lines.emplace_back(x(g.MapX(v)), x(g.B), x(g.MapX(v)), x(g.T));
        for (const long double v : chart.YTickValues())
            lines.emplace_back(x(g.L), x(g.MapY(v)), x(g.R), x(g.MapY(v)));
    }
    return lines;
}

// Whether any point or stretch of any series, or any axis or grid line, meets
// the legend, with the fonts as the PDF writer measures them.
bool AnyLineMeetsTheLegend(const TPnGraph& chart, std::string& where)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    const TPlotGeometry g = chart.Geometry(QFontMetrics(chart.font(), &writer));
    const QRectF box = LegendBox(g);
    EXPECT_FALSE(box.isEmpty());
    for (int32_t i = 1; i <= chart.SeriesCount(); ++i) {
        const TSeriesEntry& series = chart.Series(i);
        const auto point = [&](int k) {
            return QPointF(static_cast<double>(g.MapX(series.XValues[k])), static_cast<double>(g.MapY(series.YValues[k])));
        };
        for (int k = 0; k < series.PointCount; ++k) {
            const QLineF segment(point(k), point(k + 1 < series.PointCount ? k + 1 : k));
            if (Meets(segment, box)) {
                where = series.Name.toStdString() + ", point " + std::to_string(k + 1);
                return true;
            }
        }
    }
    for (const QLineF& line : AxesAndGrid(chart, g)) {
        if (Meets(line, box)) {
            where = "axis or grid line at x " + std::to_string(line.x1()) + ", y " + std::to_string(line.y1());
            return true;
        }
    }
    return false;
}

// On paper the legend stands clear of every curve, axis and grid line, for
// every package pair of every case; the screen's place over the plot would not.
TEST_F(ReportPages, TheLegendOnPaperMeetsNoLine)
{
    for (const TCase& c : Cases()) {
        FinishWith(c.inputs, c.pair);
        for (int pair = 0; pair < form->ChartPage().PakCombo->count(); ++pair) {
            SCOPED_TRACE(std::string(c.name) + ", pair " + std::to_string(pair + 1));
            ChoosePair(pair);
            const TReportContent shown = ReportShown();
            ASSERT_TRUE(shown.chart);
            ASSERT_EQ(shown.chart->SeriesCount(), 4);
            std::string where;
            EXPECT_FALSE(AnyLineMeetsTheLegend(*shown.chart, where)) << where;
        }
    }
    // The case a student met: on the screen's place the curve of the 2103
    // boards placed «гориз.» ends on the legend.
    FinishWith(BookInputs(), 1);
    TPnGraph overPlot;
    overPlot.CopyChartFrom(*ReportShown().chart);
    overPlot.resize(ReportShown().chart->size());
    overPlot.setFont(ReportShown().chart->font());
    overPlot.SetLegendPlace(TLegendPlace::OverPlot);
    std::string where;
    EXPECT_TRUE(AnyLineMeetsTheLegend(overPlot, where));
    EXPECT_EQ(where.rfind("2103, гориз.", 0), 0u) << where;
}

// Bands of a table too wide for the page: as few as fit, the columns shared
// out evenly, each with the first column.
TEST(ReportBands, ShareTheColumnsEvenly)
{
    struct Case {
        const char* name;
        std::vector<qreal> widths;
        qreal room;
        std::vector<std::vector<int>> bands;
    };
    const std::vector<Case> cases{
        {"fits", {10, 20, 30}, 100, {{0, 1, 2}}},
        {"one column over: shared, not left alone", {10, 20, 20, 20, 20, 20}, 100, {{0, 1, 2, 3}, {0, 4, 5}}},
        {"even halves", {10, 30, 30, 30, 30}, 100, {{0, 1, 2}, {0, 3, 4}}},
        {"three bands", {10, 40, 40, 40, 40, 40}, 100, {{0, 1, 2}, {0, 3, 4}, {0, 5}}},
        {"a column wider than the room stands alone", {10, 200, 20, 20}, 100, {{0, 1}, {0, 2, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableBands(c.widths, c.room), c.bands) << c.name;
}

// The conclusions typed in the dialog, as their own section, and the
// teacher's lines after them.
TEST_F(ReportPages, PrintsTheConclusionsAndTheTeachersLines)
{
    FinishWorkedExample();
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    SaveReport({pdf});
    const QString text = Collapsed(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                       QStringLiteral("-")}));
    const qsizetype section = text.indexOf(QStringLiteral("6. Выводы"));
    ASSERT_GE(section, 0) << text.right(600).toStdString();
    qsizetype at = section;
    for (const QString& paragraph : TypedConclusions.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        at = text.indexOf(Collapsed(paragraph), at);
        EXPECT_GT(at, section) << paragraph.toStdString();
    }
    for (const char* line : {"Оценка:", "Подпись преподавателя:", "Дата проверки:"}) {
        at = text.indexOf(QString::fromUtf8(line), at);
        EXPECT_GT(at, section) << line;
    }
}

// Without conclusions the section stands all the same, to be written in by
// hand, and the teacher's lines follow it.
TEST_F(ReportPages, LeavesLinesForConclusionsNotTyped)
{
    FinishWorkedExample();
    TReportContent none = ReportShown();
    none.student.conclusions = QStringLiteral("  \n ");
    const QString pdf = folder.filePath(QStringLiteral("none.pdf"));
    ASSERT_TRUE(SaveReportPdf(none, pdf).isEmpty());
    const QString text = Collapsed(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                       QStringLiteral("-")}));
    const qsizetype section = text.indexOf(QStringLiteral("6. Выводы"));
    ASSERT_GE(section, 0);
    EXPECT_GT(text.indexOf(QStringLiteral("Оценка:"), section), section);
    EXPECT_FALSE(text.contains(Collapsed(TypedConclusions.section(QLatin1Char('\n'), 0, 0))));
}

} // namespace
