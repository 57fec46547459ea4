// "Открыть..." and "Сохранить...": the wizard's inputs kept in a data file and
// brought back from one.
#include <QDir>
#include <QFileInfo>

#include "datafile/DataFile.h"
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

// The texts are saved as they stand, whether or not the wizard has been run.
void TMainForm::SaveBtnClick()
{
    const QString proposal = dataFile_.isEmpty()
                                 ? QDir(DataFileFolder()).filePath(QStringLiteral("ЛР1.") + kDataFileSuffix)
                                 : dataFile_;
    const QString path = platform_.files.SaveFileName(this, QStringLiteral("Сохранить исходные данные"), proposal,
                                                      DataFileFilter());
    if (path.isEmpty())
        return;
    const TInputTexts texts = enterDlg_->FieldTexts();
    const QString failure = SaveDataFile(path, texts);
    if (!failure.isEmpty()) {
        platform_.boxes.Error(this, failure);
        return;
    }
    dataFile_ = path;
    work_.KeepTexts(texts);
    work_.ResultsSaved();
}

void TMainForm::OpenDataFile(const QString& path)
{
    const TDataFileReading reading = ReadDataFile(path);
    if (!reading.inputs) {
        platform_.boxes.Error(this, reading.message);
        return;
    }
    dataFile_ = path;
    enterDlg_->SetFieldTexts(*reading.inputs);
    work_.KeepTexts(enterDlg_->FieldTexts());
    if (!reading.message.isEmpty())
        platform_.boxes.Information(this, reading.message);
    RunWizard(TEnterDlg::IcDataPage);
}
