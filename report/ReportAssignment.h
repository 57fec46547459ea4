// What a report carries of the assignment it answers: the record and the
// inputs of the run it shows as the data file writes them, for its title page
// and for the teacher's tool, which reads them back from the PDF.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "datafile/AssignmentRecord.h"
#include "datafile/InputTexts.h"
#include "datafile/ReportXmp.h"

struct TReportContent;

struct TReportAssignment {
    // As a save of the inputs shown would write it.
    std::optional<TAssignmentRecord> record;
    // The inputs shown differ from those issued; the labels of those that do,
    // when the program knows what was issued.
    bool differs = false;
    QStringList changedLabels;
    // The inputs of the shown run, with the record, as a data file.
    QByteArray dataFile;
    // The best variant and its K in the results table's texts, as the report
    // shows them when made.
    QString bestVariant;
    QString quality;
};

TReportAssignment ReportAssignmentOf(const std::optional<TKeptAssignment>& kept, const TInputTexts& shown);

// The title page's note on inputs that differ from the assignment; empty when
// they do not.
QString ChangedInputsNote(const TReportAssignment& assignment);

// The document's subject: the assignment, "Задание № 7, группа РТ-31"; empty
// without one.
QString ReportSubject(const TReportAssignment& assignment);

// The PDF's metadata: its title, the student as author, the assignment as subject.
TReportXmp ReportXmpOf(const TReportContent& report);

// The best variant and its K as the report's table shows them, for its metadata.
void StampShownResult(TReportContent& report);
