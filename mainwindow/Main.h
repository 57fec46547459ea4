// The main window of the laboratory work: the commands of its left panel (start
// the work, go on to the next program, the report, open and save the inputs,
// the help, leave), the results table with the mark of the best
// variant, the empty sketch page, the chart page and the reference table.
#pragma once

#include <QMainWindow>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "chart/ChartPage.h"
#include "datafile/AssignmentRecord.h"
#include "datafile/DataFile.h"
#include "platform/Platform.h"
#include "report/ReportCommand.h"
#include "design/ResultsSnapshot.h"
#include "StringGrid.h"
#include "UnsavedWork.h"
#include "ui_MainForm.h"

class TCalcBoard;
class TEnterDlg;
class TRecoveryFile;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(Platform& platform, QWidget* parent = nullptr);

    // The wizard and the calculation window are created after the main window
    // and handed to it here.
    void AttachWindows(TEnterDlg& enterDlg, TCalcBoard& calcBoard);

    // How the wizard is run from its first page: "Начать..." starts on page 0,
    // an opened data file on the first page of data. The result 1 means finished
    // with OK. By default the wizard's own modal run, which a test cannot sit through.
    void SetWizardRun(std::function<int(int firstPage)> run) { runWizard_ = std::move(run); }

    // The wizard's texts are kept in the recovery file as the work goes on.
    void AttachRecovery(TRecoveryFile& recovery);
    // At the start: offers back what a run that did not end cleanly left.
    void OfferRecovery();

    Ui::TMainForm ui;

    // The results table (page "Результаты") and the reference table (page
    // "Справочник"). Both stay hidden until the first results, so each is made
    // when first reached rather than with the window.
    TStringGrid& Grid();
    TStringGrid& Grid2();
    // The page "График", which fills the notebook's tab ChartTab. It shows
    // nothing but its frame until the first results, so it is made when first
    // reached as well: when its tab is turned to or results are shown.
    TChartPage& ChartPage();

    // Pointer position at the last movement over the results grid, in the grid's
    // own pixels: a double-click is resolved against it.
    int32_t GridMouseX = 0;
    int32_t GridMouseY = 0;

    // Event handlers.
    void FormCreate();
    void FormActivate();
    void FormResize();
    void EnterBtnClick();
    void OpenBtnClick();
    void SaveBtnClick();
    void ExitBtnClick();
    void DaleeBtnClick();
    void ReportBtnClick();
    void NotebookChange();
    void Best1BtnClick();
    void GridMouseMove(QPoint pointInGrid);
    void GridDblClick();
    void PakComboChange();
    // «Справка» and F1: the guide's section of the tab shown.
    void HelpKeyPress();

    // Operations.
    // Runs the wizard from firstPage and shows its results when it is
    // finished; a run that is not finished leaves the store as the tables show
    // it.
    void RunWizard(int firstPage = 0);
    // Puts the inputs of a data file into the wizard and runs it from the first
    // page of data; a bad file is told and changes nothing.
    void OpenDataFile(const QString& path);
    void ShowResults();
    void BuildTables();
    void ArrangeGrids();
    void RefreshChart();

    // What the results table shows in a cell: row 0 holds the headings, column 0
    // the variant numbers; empty for a cell never written.
    std::string ResultCellText(int column, int row) const;
    // Both tables as they are shown, for the report; empty while not made.
    TShownTables ShownTables() const;

    // «Отчёт...» with its dialogs.
    TReportCommand& Report() { return report_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpCommands();
    void SetUpControls();
    void SetUpKeys();
    // Turns the notebook by step pages, round from the last to the first.
    void TurnPage(int step);
    // The results table takes the focus back from the calculation window; on the
    // cell explained there when asked.
    void ReturnToTable(bool toExplainedCell);
    // The calculation window, shown, takes the keyboard.
    void TurnToCalcBoard();
    void SetUpResultsGrid();
    void SetUpReferenceGrid();
    void OfferCopying(TStringGrid& grid);
    void ConnectHandlers();
    QString DataFileFolder() const;
    QString ProposedDataFile() const;
    void FillResultsGrid();
    void FillReferenceGrid();
    void AnswerCell(const TGridCell& cell);
    // The calculation window closes when it is on view.
    void CloseDerivation();
    void AnswerInputColumn(const QString& message);
    QString HandOffFields() const;
    // "Вы действительно хотите завершить работу?"; true for "Да".
    bool ConfirmLeaving();
    bool CloseNeedsQuestion();
    // False when the student stays rather than lose results kept nowhere.
    bool ResultsKeptForLeaving();
    void KeepForRecovery();
    void TakeAssignmentOf(const TDataFileReading& reading);
    std::optional<TAssignmentRecord> AssignmentToWrite(const TInputTexts& texts) const;
    // The texts a student starts with, taken before they are first changed:
    // before the first run and before an earlier run's texts are put back.
    void KeepStartingTexts();
    // Closes the window for a command that needs no question (or has asked it).
    void CloseWithoutQuestion();

    Platform& platform_;
    TStringGrid* grid_ = nullptr;
    TStringGrid* grid2_ = nullptr;
    TChartPage* chartPage_ = nullptr;
    TEnterDlg* enterDlg_ = nullptr;
    TCalcBoard* calcBoard_ = nullptr;
    std::function<int(int firstPage)> runWizard_;
    // What the tables show, with everything it was computed from.
    TResultsSnapshot shown_;
    // The data file last opened or saved, where the file choosers start.
    QString dataFile_;
    // The record of the assignment opened, kept with the inputs until another
    // file is opened.
    std::optional<TKeptAssignment> assignment_;
    bool leavingDecided_ = false;
    TUnsavedWork work_;
    TRecoveryFile* recovery_ = nullptr;
    // The cell whose derivation the calculation window shows.
    TGridCell explainedCell_;
    TReportCommand report_{platform_, *this};
};
