#include "ReportDialogs.h"

#include <QPrintDialog>

#include "platform/QtTranslations.h"
#include "ReportPreview.h"
#include "StudentDlg.h"

bool QtReportDialogs::AskStudent(QWidget* parent, TStudent& student)
{
    InstallQtTranslations();
    TStudentDlg dialog(student, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    student = dialog.Student();
    return true;
}

void QtReportDialogs::ShowPreview(TReportPreview& preview)
{
    preview.exec();
}

bool QtReportDialogs::AskPrinter(QWidget* parent, QPrinter& printer)
{
    InstallQtTranslations();
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать отчёта"));
    return dialog.exec() == QDialog::Accepted;
}
