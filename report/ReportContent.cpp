#include "ReportContent.h"

#include "chart/AreaChart.h"
#include "explanations/DerivationText.h"
#include "explanations/Derivations.h"
#include "design/Maindef.h"
#include "chart/Pngr.h"

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

std::shared_ptr<TPnGraph> PaperChart(const TPnGraph& screen)
{
    auto paper = std::make_shared<TPnGraph>();
    paper->CopyChartFrom(screen);
    MarkPackagesForPaper(*paper);
    // The screen's legend covers the top right corner of the plot, where the
    // curves of the larger boards end; paper keeps it beside the plot.
    paper->SetLegendPlace(TLegendPlace::BesidePlot);
    // No panel frame and a white face: paper shows the drawing only.
    paper->SetBevelOuter(TPanelBevel::None);
    paper->SetBevelInner(TPanelBevel::None);
    paper->SetBorderWidth(0);
    QPalette palette = paper->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    paper->setPalette(palette);
    paper->setFont(screen.font());
    return paper;
}

} // namespace

TReportContent CollectReport(const TWizardRecord& wizard, const TStudent& student, const TChartPage& chartPage,
                             const TShownTables& tables, QDate date)
{
    TReportContent report;
    report.date = date;
    report.student = student;
    report.wizard = wizard;

    report.headings = tables.headings;
    report.rows = tables.rows;

    const int best = BestVariant;
    report.bestVariant = best;
    const auto& normalized = NormalizedValues.at(static_cast<size_t>(best));
    for (int j = 1; j <= 3; ++j)
        report.normalizedValues << FromUtf8(explain::QualityFigureText(normalized.at(static_cast<size_t>(j))));

    // The derivations quote the table's cells as the table shows them; the
    // variant number and the inputs have none and write nothing.
    const auto shownCell = [&tables](int column, int row) {
        return tables.rows.at(static_cast<size_t>(row - 1)).at(column).toStdString();
    };
    for (int column = 0; column < report.headings.size(); ++column) {
        TDerivation derivation{report.headings.at(column).trimmed(), {}};
        ExplainColumn(
            column, best, [&](const std::string& line) { derivation.lines << FromUtf8(line); }, shownCell);
        if (!derivation.lines.isEmpty())
            report.derivations.push_back(derivation);
    }

    if (!chartPage.Shown().pairItem.isEmpty()) {
        report.chart = PaperChart(*chartPage.ICGraph);
        report.shownChart = chartPage.Shown();
    }

    report.reference = tables.reference;
    return report;
}
