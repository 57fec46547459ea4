// "Открыть..." and "Сохранить...": the wizard's inputs kept in a data file and
// brought back from one.
#include <QDir>
#include <QFileInfo>

#include "datafile/DataFile.h"
#include "datafile/WorkFileNames.h"
#include "wizard/Enter2.h"
#include "Main.h"

namespace {

QString DataFileFilter()
{
    return QStringLiteral("Исходные данные ЛР №1 (*.%1)").arg(QLatin1String(kDataFileSuffix));
}

} // namespace

QString TMainForm::DataFileFolder() const
{
    return dataFile_.isEmpty() ? QDir::homePath() : QFileInfo(dataFile_).absolutePath();
}

void TMainForm::OpenBtnClick()
{
    const QString path = platform_.files.OpenFileName(this, QStringLiteral("Открыть исходные данные"),
                                                      DataFileFolder(), DataFileFilter());
    if (!path.isEmpty())
        OpenDataFile(path);
}

// An assignment's file is proposed under the report's stem, "ЛР1 Иванов 31-07".
QString TMainForm::ProposedDataFile() const
{
    const TStudent& student = report_.Student();
    const auto typedOr = [](const QString& typed, const QString& kept) {
        return typed.trimmed().isEmpty() ? kept : typed;
    };
    QString stem;
    if (assignment_)
        stem = WorkFileStem(typedOr(student.name, assignment_->record.student),
                            typedOr(student.group, assignment_->record.group), assignment_->record.number);
    if (stem.isEmpty() && !dataFile_.isEmpty())
        return dataFile_;
    return QDir(DataFileFolder()).filePath((stem.isEmpty() ? QStringLiteral("ЛР1") : stem) + u'.' + kDataFileSuffix);
}

// The texts are saved as they stand, whether or not the wizard has been run,
// with the record of the assignment opened (its check code only while the
// issued inputs are those it was made of).
void TMainForm::SaveBtnClick()
{
    const QString proposal = ProposedDataFile();
    const QString path = platform_.files.SaveFileName(this, QStringLiteral("Сохранить исходные данные"), proposal,
                                                      DataFileFilter());
    if (path.isEmpty())
        return;
    const TInputTexts texts = enterDlg_->FieldTexts();
    const QString failure =
        SaveDataFile(path, texts, AssignmentToWrite(texts));
    if (!failure.isEmpty()) {
        platform_.boxes.Error(this, failure);
        return;
    }
    dataFile_ = path;
    work_.KeepTexts(texts);
    work_.ResultsSaved();
}

// The record of the assignment opened as it goes beside these texts: its check
// code only while the issued inputs are those it was made of.
std::optional<TAssignmentRecord> TMainForm::AssignmentToWrite(const TInputTexts& texts) const
{
    return assignment_ ? std::optional(RecordToSave(*assignment_, texts)) : std::nullopt;
}

// The assignment a file read carries, kept for the report and the next save;
// a file without one leaves none.
void TMainForm::TakeAssignmentOf(const TDataFileReading& reading)
{
    assignment_.reset();
    if (reading.assignment) {
        assignment_ = KeepAssignment(*reading.assignment, *reading.inputs);
        report_.PresetStudent(reading.assignment->student, reading.assignment->group);
    }
}

void TMainForm::OpenDataFile(const QString& path)
{
    const TDataFileReading reading = ReadDataFile(path);
    if (!reading.inputs) {
        platform_.boxes.Error(this, reading.message);
        return;
    }
    dataFile_ = path;
    TakeAssignmentOf(reading);
    enterDlg_->SetFieldTexts(*reading.inputs);
    work_.KeepTexts(enterDlg_->FieldTexts());
    if (!reading.message.isEmpty())
        platform_.boxes.Information(this, reading.message);
    RunWizard(TEnterDlg::IcDataPage);
}
