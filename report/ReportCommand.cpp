/*
 * Runs the report from question to delivery: it checks the print system, asks for the student,
 * collects the report once and opens a preview whose signals paint, print or save that same
 * report. The student's answers, the last folder and the printer are members, so a later run
 * starts from them. Printing and saving report their own failures and leave the preview open for
 * another try.
 */
#include "ReportCommand.h"

#include <QDate>
#include <QFileInfo>
#include <QPrinter>

#include "printing/PrintSystem.h"

#include <utility>

#include "help/HelpTopics.h"
#include "ReportFile.h"
#include "ReportHelp.h"
#include "ReportLayout.h"
#include "ReportPreview.h"
#include "ReportSections.h"

TReportCommand::TReportCommand(Platform& platform, QWidget& window) : platform_(platform), window_(window) {}

TReportCommand::~TReportCommand() = default;

void TReportCommand::KeepInputs(TWizardRecord inputs)
{
    inputs_ = std::move(inputs);
}

// What the assignment does not name stays as typed before.
void TReportCommand::PresetStudent(const QString& name, const QString& group)
{
    if (!name.isEmpty())
        student_.name = name;
    if (!group.isEmpty())
        student_.group = group;
}

// The preview and the printing share this one printer, so what is chosen in the print dialog also
// holds for the preview's device.
QPrinter& TReportCommand::Printer(IPrintSystem& printing)
{
    if (!printer_) {
        printer_ = printing.NewPrinter(ReportWorkTitle);
        static_cast<QPagedPaintDevice&>(*printer_).setPageLayout(ReportPageLayout());
    }
    return *printer_;
}

bool TReportCommand::Run(const TChartPage& chartPage, const TShownTables& tables)
{
    QString whyNot;
    IPrintSystem* printing = PrintSystem(whyNot);
    if (printing == nullptr) {
        platform_.boxes.Error(&window_, QStringLiteral("Отчёт не может быть показан.\n") + whyNot);
        return false;
    }
    // The dialog works on the member itself, so the answers are there again the next time.
    if (!dialogs_->AskStudent(&window_, student_))
        return false;
    bool delivered = false;
    TReportContent report = CollectReport(inputs_, student_, chartPage, tables, QDate::currentDate());
    report.assignment = assignment_;
    // Must follow the copy of assignment_, which would otherwise overwrite the stamped variant and
    // quality.
    StampShownResult(report);
    TReportPreview preview(*printing, Printer(*printing), &window_);
    OpenHelpOnF1(preview, platform_.help, HelpTopic::kReportPreview);
    QObject::connect(&preview, &TReportPreview::PaintRequested, &preview,
                     [&report](QPrinter* printer) { PaintReport(report, *printer); });
    // The call stands left of || so that it runs even after an earlier success, and the old value
    // keeps that success: a save that worked followed by a cancelled print gives false || true,
    // still true. The lambdas hold references to locals, which is sound because ShowPreview
    // returns only when the preview is closed.
    QObject::connect(&preview, &TReportPreview::PrintRequested, &preview,
                     [this, &preview, &report, &delivered, printing] { delivered = Print(&preview, report, *printing) || delivered; });
    QObject::connect(&preview, &TReportPreview::SaveRequested, &preview,
                     [this, &preview, &report, &delivered] { delivered = SaveAsPdf(&preview, report) || delivered; });
    dialogs_->ShowPreview(preview);
    return delivered;
}

bool TReportCommand::SaveAsPdf(QWidget* parent, const TReportContent& report)
{
    QString proposal = ProposedReportPath(report.date, lastFolder_, ReportFileStem(report));
    // Leaves only by a cancelled chooser or a written file. After a failure the chooser proposes
    // the path just tried, so only the wrong part needs changing; lastFolder_ moves on success
    // alone.
    for (;;) {
        const QString path = platform_.files.SaveFileName(parent, QStringLiteral("Сохранить отчёт в PDF"), proposal,
                                                          QStringLiteral("Документ PDF (*.pdf)"));
        if (path.isEmpty())
            return false;
        const QString failure = SaveReportPdf(report, path);
        if (failure.isEmpty()) {
            lastFolder_ = QFileInfo(path).absolutePath();
            return true;
        }
        platform_.boxes.Error(parent, failure);
        proposal = path;
    }
}

bool TReportCommand::Print(QWidget* parent, const TReportContent& report, IPrintSystem& printing)
{
    QPrinter& printer = Printer(printing);
    if (!dialogs_->AskPrinter(parent, printer, printing))
        return false;
    // Zero pages means that the device could not be painted on, which is told apart from a
    // cancelled dialog by the message.
    if (PaintReport(report, printer) != 0)
        return true;
    platform_.boxes.Error(parent, QStringLiteral("Не удалось напечатать отчёт: принтер %1 недоступен.")
                                      .arg(printing.PrinterName(printer)));
    return false;
}
