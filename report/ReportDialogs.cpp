/*
 * Shows the report's real modal windows: each call blocks until its window closes and passes the
 * outcome back to the command.
 */
#include "ReportDialogs.h"

#include "help/HelpTopics.h"
#include "platform/QtTranslations.h"
#include "printing/PrintSystem.h"
#include "ReportHelp.h"
#include "ReportPreview.h"
#include "StudentDlg.h"

bool QtReportDialogs::AskStudent(QWidget* parent, TStudent& student)
{
    InstallQtTranslations();
    TStudentDlg dialog(student, parent);
    OpenHelpOnF1(dialog, help_, HelpTopic::kReportStudent);
    // On cancel the caller's student is left untouched; the edited copy lives in the dialog until
    // accepted.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    student = dialog.Student();
    return true;
}

void QtReportDialogs::ShowPreview(TReportPreview& preview)
{
    preview.exec();
}

bool QtReportDialogs::AskPrinter(QWidget* parent, QPrinter& printer, IPrintSystem& printing)
{
    InstallQtTranslations();
    return printing.AskPrinter(parent, printer, QStringLiteral("Печать отчёта"));
}
