// Timings of the windows (not tests), on the offscreen platform with the
// platform doubles: one wizard run finished from the page of weights through
// to the filled tables and chart, one full repaint of the results table and
// of the chart, the report saved as PDF, and the teacher's check over a
// group's reports. Medians of repeated runs.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sstream>
#include <utility>

#include "explanations/CalculationBoard.h"
#include "chart/ChartPage.h"
#include "wizard/Enter2.h"
#include "platform/FakePlatform.h"
#include "platform/Fonts.h"
#include "mainwindow/Main.h"
#include "design/Maindef.h"
#include "report/ReportContent.h"
#include "datafile/DataFile.h"
#include "report/ReportFile.h"
#include "teacher/Commands.h"
#include "tests/wizard/WorkedExample.h"

namespace {

constexpr int kWeightsPage = 4;

void MedianOfRepetitions(benchmark::internal::Benchmark* timing)
{
    timing->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

// The three windows as the program creates them, the main window shown
// maximised; the wizard is run through its own handlers with the worked
// example typed in, as its modal run would go.
class TWindows {
public:
    TWindows()
    {
        ResetDesignStore();
        form_.AttachWindows(wizard_, calcBoard_);
        form_.showMaximized();
        TypeIcData(wizard_.Form());
        TypeBlockData(wizard_.Form());
        QApplication::processEvents();
    }

    // Opens the wizard, types the number of ICs, and goes forward to the page
    // of weights. False when a page refused its data.
    bool OpenWizardAtWeights(const QString& icCount)
    {
        wizard_.Form().N1Edit->setText(icCount);
        wizard_.show();
        wizard_.FormActivate();
        for (int step = 0; step < kWeightsPage; ++step)
            wizard_.NextBtnClick();
        QApplication::processEvents();
        return wizard_.Form().Notebook->currentIndex() == kWeightsPage && fake_.boxes.shown.empty();
    }

    // Leaves the page of weights (the enumeration), goes on to "Готово!", and
    // does what the main window does on OK, up to the drawn result.
    bool FinishFromWeights()
    {
        for (int step = kWeightsPage; step < TEnterDlg::PageCount && wizard_.ModalResult() == 0; ++step)
            wizard_.NextBtnClick();
        if (wizard_.ModalResult() != TEnterDlg::ModalResultOk)
            return false;
        form_.ShowResults();
        QApplication::processEvents();
        return fake_.boxes.shown.empty();
    }

    bool ShowResultsWithChart()
    {
        if (!OpenWizardAtWeights(QStringLiteral("100")) || !FinishFromWeights())
            return false;
        TChartPage& chart = form_.ChartPage();
        chart.PakCombo->setCurrentIndex(0);
        form_.PakComboChange();
        QApplication::processEvents();
        return true;
    }

    // «Открыть...» on a data file, the wizard stepped through to "Готово!".
    bool FinishOpened(const QString& file)
    {
        form_.SetWizardRun([this](int firstPage) {
            wizard_.StartRun(firstPage);
            for (int step = firstPage; step < TEnterDlg::PageCount && wizard_.ModalResult() == 0; ++step)
                wizard_.NextBtnClick();
            return wizard_.ModalResult();
        });
        form_.OpenDataFile(file);
        return wizard_.ModalResult() == TEnterDlg::ModalResultOk && fake_.boxes.shown.empty();
    }

    TMainForm& Form() { return form_; }
    TEnterDlg& Wizard() { return wizard_; }
    FakePlatform& Fake() { return fake_; }

private:
    FakePlatform fake_;
    TMainForm form_{fake_.platform};
    TEnterDlg wizard_{fake_.platform, &form_};
    TCalcBoard calcBoard_{&form_};
};

void BM_WizardFinishFromWeights(benchmark::State& state)
{
    TWindows windows;
    if (!windows.ShowResultsWithChart()) {
        state.SkipWithError("the wizard refused the worked example");
        return;
    }
    // Runs alternate between two numbers of ICs that give other cell counts, so
    // that every run changes the tables and they are drawn anew, as for a student.
    const QString icCounts[] = {QStringLiteral("64"), QStringLiteral("100")};
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool atWeights = windows.OpenWizardAtWeights(icCounts[run++ % 2]);
        state.ResumeTiming();
        if (!atWeights || !windows.FinishFromWeights()) {
            state.SkipWithError("the wizard run did not finish");
            break;
        }
    }
}
BENCHMARK(BM_WizardFinishFromWeights)->Apply(MedianOfRepetitions);

// Shows the results, brings the page given by pick to the front and times
// full repaints of the widget it names on that page.
template <typename Pick> void TimeRepaints(benchmark::State& state, Pick pick)
{
    TWindows windows;
    if (!windows.ShowResultsWithChart()) {
        state.SkipWithError("the wizard refused the worked example");
        return;
    }
    const auto [page, widget] = pick(windows.Form());
    windows.Form().ui.Notebook->setCurrentWidget(page);
    QApplication::processEvents();
    for (auto _ : state)
        widget->repaint();
}

void BM_ResultsTableRepaint(benchmark::State& state)
{
    TimeRepaints(state, [](TMainForm& form) {
        return std::pair<QWidget*, QWidget*>(form.ui.ResultsPage, form.Grid().viewport());
    });
}
BENCHMARK(BM_ResultsTableRepaint)->Apply(MedianOfRepetitions);

void BM_ChartRepaint(benchmark::State& state)
{
    TimeRepaints(state, [](TMainForm& form) {
        return std::pair<QWidget*, QWidget*>(form.ui.ChartTab, form.ChartPage().ICGraph);
    });
}
BENCHMARK(BM_ChartRepaint)->Apply(MedianOfRepetitions);

// From «Сохранить в PDF...» in the preview to the file written: the chooser
// answers at once, so what is timed is the laying out, the painting and the
// writing of the worked example's report.
void BM_ReportSavedAsPdf(benchmark::State& state)
{
    TWindows windows;
    QTemporaryDir folder;
    if (!windows.ShowResultsWithChart() || !folder.isValid()) {
        state.SkipWithError("no results to report");
        return;
    }
    const TReportContent report = CollectReport(windows.Wizard().InputRecord(), {}, windows.Form().ChartPage(),
                                                windows.Form().ShownTables(), QDate::currentDate());
    const QString path = folder.filePath(QStringLiteral("ЛР1.pdf"));
    for (auto _ : state) {
        windows.Fake().files.answers.push_back(path);
        windows.Form().Report().SaveAsPdf(nullptr, report);
    }
    if (!windows.Fake().boxes.shown.empty())
        state.SkipWithError("the report was not saved");
}
BENCHMARK(BM_ReportSavedAsPdf)->Apply(MedianOfRepetitions);

// check over a group of 30 report PDFs made in the program from the issued
// files: poppler reads each back, and each is graded from the data it carries.
void BM_CheckThirtyReports(benchmark::State& state)
{
    constexpr int kGroup = 30;
    TWindows windows;
    QTemporaryDir scratch;
    const std::string issued = scratch.filePath(QStringLiteral("issued")).toStdString();
    const QString handed = scratch.filePath(QStringLiteral("handed"));
    std::ostringstream err;
    if (RunTeacher({"assign", "--count", std::to_string(kGroup), "--seed", "2026", "--out", issued}, err, err) !=
            kAllWell
        || !QDir().mkpath(handed)) {
        state.SkipWithError("no assignments");
        return;
    }
    const QDir folder(QString::fromStdString(issued));
    for (const QString& name : folder.entryList({QStringLiteral("*.lr1")}, QDir::Files, QDir::Name)) {
        const TDataFileReading opened = ReadDataFile(folder.filePath(name));
        if (!opened.assignment || !windows.FinishOpened(folder.filePath(name))) {
            state.SkipWithError("an assignment was refused");
            return;
        }
        TReportContent report = CollectReport(windows.Wizard().InputRecord(), {}, windows.Form().ChartPage(),
                                              windows.Form().ShownTables(), QDate::currentDate());
        report.assignment = ReportAssignmentOf(KeepAssignment(*opened.assignment, *opened.inputs),
                                               windows.Wizard().FieldTexts());
        StampShownResult(report);
        SaveReportPdf(report, QDir(handed).filePath(name + QStringLiteral(".pdf")));
    }
    for (auto _ : state) {
        std::ostringstream out;
        if (RunTeacher({"check", "--issued", issued, handed.toStdString()}, out, err) != kAllWell)
            state.SkipWithError("check found fault with the reports");
    }
}
BENCHMARK(BM_CheckThirtyReports)->Apply(MedianOfRepetitions);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDesignFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
