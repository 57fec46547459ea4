/*
 * Turns the kept assignment and the inputs shown into what the report says of its assignment: the
 * note, the subject line and the PDF metadata. ReportAssignmentOf builds the structure,
 * StampShownResult later adds the result, and ReportXmpOf reads both, so it must come last.
 */
#include "ReportAssignment.h"

#include "datafile/DataFile.h"
#include "design/ResultColumns.h"
#include "ReportContent.h"
#include "ReportSections.h"

TReportAssignment ReportAssignmentOf(const std::optional<TKeptAssignment>& kept, const TInputTexts& shown)
{
    TReportAssignment assignment;
    // With nothing kept, the record stays empty and differs stays false, so the note and the
    // subject come out empty; the data file is still written, from the inputs alone.
    if (kept) {
        assignment.record = RecordToSave(*kept, shown);
        assignment.differs = DiffersFromIssue(*kept, shown);
        assignment.changedLabels = ChangedIssuedLabels(*kept, shown);
    }
    assignment.dataFile = WriteDataFile(shown, assignment.record);
    return assignment;
}

QString ChangedInputsNote(const TReportAssignment& assignment)
{
    if (!assignment.differs)
        return {};
    // The change is known but not which inputs it touched, so the note stays general.
    if (assignment.changedLabels.isEmpty())
        return QStringLiteral("Исходные данные изменены после выдачи задания.");
    return QStringLiteral("Исходные данные отличаются от задания: %1.")
        .arg(assignment.changedLabels.join(QStringLiteral("; ")));
}

QString ReportSubject(const TReportAssignment& assignment)
{
    if (!assignment.record)
        return {};
    const TAssignmentRecord& record = *assignment.record;
    QString subject = QStringLiteral("Задание № %1").arg(record.number);
    if (!record.group.isEmpty())
        subject += QStringLiteral(", группа ") + record.group;
    return subject;
}

TReportXmp ReportXmpOf(const TReportContent& report)
{
    const TReportAssignment& assignment = report.assignment;
    return {ReportWorkTitle, report.student.name.trimmed(), ReportSubject(assignment), assignment.dataFile,
            assignment.bestVariant, assignment.quality};
}

void StampShownResult(TReportContent& report)
{
    // Variants count from 1 and rows from 0: variant 3 reads rows[2]. A number outside
    // 1..rows.size(), as with an empty table, leaves both texts empty.
    if (report.bestVariant < 1 || static_cast<size_t>(report.bestVariant) > report.rows.size())
        return;
    report.assignment.bestVariant = QString::number(report.bestVariant);
    report.assignment.quality = report.rows[static_cast<size_t>(report.bestVariant - 1)].value(ResultColumn::Quality);
}
