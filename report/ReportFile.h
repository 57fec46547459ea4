// The report as a PDF file: written whole or not at all.
#pragma once

#include <QDate>
#include <QString>

#include "ReportContent.h"

// "ЛР1 Иванов 31-07.pdf" for a known student or assignment (the stem given),
// else "ЛР1 2026-12-24.pdf", in the user's documents folder (the home folder
// when there is none), or in the folder given.
QString ProposedReportPath(QDate date, const QString& folder = QString(), const QString& stem = QString());

// The stem of the report's proposed name: the student as typed for the title,
// else as the assignment names them, with the group and the assignment's number.
QString ReportFileStem(const TReportContent& report);

// Writes the report to the file through a temporary beside it, which replaces
// the file only once complete. Empty when written; otherwise the message for
// the student, naming the file and why it could not be written.
QString SaveReportPdf(const TReportContent& report, const QString& path);
