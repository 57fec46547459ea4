// The command «Отчёт...» of the main window: the dialog of name and group, then
// the print preview with «Печать...» and «Сохранить в PDF...». The report reads
// the results and changes nothing of them, whatever fails.
#pragma once

#include <QString>

#include <memory>

#include "platform/Platform.h"
#include "ReportContent.h"
#include "ReportDialogs.h"

class IPrintSystem;
class QPrinter;
class QWidget;
class TChartPage;

class TReportCommand {
public:
    TReportCommand(Platform& platform, QWidget& window);
    ~TReportCommand();

    // By default the real modal windows.
    void SetDialogs(IReportDialogs& dialogs) { dialogs_ = &dialogs; }

    // The inputs as typed, kept when a run of the wizard has given the results
    // shown: a later run that is cancelled leaves the report's inputs alone.
    void KeepInputs(TWizardRecord inputs);
    // The assignment the results answer, kept with the inputs.
    void KeepAssignment(const TReportAssignment& assignment) { assignment_ = assignment; }
    // An assignment opened: the dialog starts with the student and group it names.
    void PresetStudent(const QString& name, const QString& group);

    // Asks for the name and group (kept for the rest of the run), then shows
    // the preview of the report of the results the tables show; true when the
    // report was saved or printed from it. Where the print system cannot be
    // loaded, the student is told why, before any question.
    bool Run(const TChartPage& chartPage, const TShownTables& tables);

    // «Сохранить в PDF...»: the file chooser until the report is written or the
    // student gives up; a file that cannot be written is named in a message,
    // and the chooser opens again.
    // True when the file was written.
    bool SaveAsPdf(QWidget* parent, const TReportContent& report);
    // «Печать...»: the system's print dialog, then the pages to the printer;
    // true when they went.
    bool Print(QWidget* parent, const TReportContent& report, IPrintSystem& printing);

    const TStudent& Student() const { return student_; }

private:
    QPrinter& Printer(IPrintSystem& printing);

    Platform& platform_;
    QWidget& window_;
    QtReportDialogs qtDialogs_{platform_.help};
    IReportDialogs* dialogs_ = &qtDialogs_;
    TWizardRecord inputs_;
    TReportAssignment assignment_;
    TStudent student_;
    QString lastFolder_;
    // Made when first needed (it asks the print system for its printers) and
    // kept, so the choices of the print dialog stay for the run.
    std::shared_ptr<QPrinter> printer_;
};
