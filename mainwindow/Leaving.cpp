// Leaving with unsaved work, and the recovery file kept against a crash: the
// questions asked before the program ends and the offer of what an earlier run
// left behind.
#include <QLocale>

#include "datafile/DataFile.h"
#include "recovery/RecoveryFile.h"
#include "wizard/Enter2.h"
#include "Main.h"

namespace {

enum TDaleeAnswer { SaveReport, LeaveUnsaved, Stay };
// «Да» of the recovery offer; «Нет» is any other answer.
constexpr int Restore = 0;

} // namespace

bool TMainForm::ConfirmLeaving()
{
    return platform_.boxes.Confirm(this, QStringLiteral("Вы действительно хотите завершить работу?"));
}

// Before the first results the close box asks only for texts typed since the
// last save or open; after them it always asks, as "Выход" does. Pages never
// built hold nothing typed, and are not built only to be asked.
bool TMainForm::CloseNeedsQuestion()
{
    if (ResultsReady)
        return true;
    return enterDlg_ != nullptr && enterDlg_->PagesBuilt() && work_.TextsChanged(enterDlg_->FieldTexts());
}

// "Далее" ends the program: results of which nothing is kept are offered a
// report first. The report's dialogs may be left without saving; then the
// student stays.
bool TMainForm::ResultsKeptForLeaving()
{
    if (!work_.ResultsUnsaved())
        return true;
    const int answer = platform_.boxes.Choose(
        this,
        QStringLiteral("Результаты не сохранены: после расчёта не записан ни отчёт, ни файл исходных данных.\n"
                       "При переходе к следующей программе они будут потеряны."),
        {QStringLiteral("Сохранить отчёт..."), QStringLiteral("Перейти без сохранения"), QStringLiteral("Остаться")},
        Stay, Stay);
    switch (answer) {
    case SaveReport:
        ReportBtnClick();
        return !work_.ResultsUnsaved();
    case LeaveUnsaved:
        return true;
    default:
        return false;
    }
}

void TMainForm::AttachRecovery(TRecoveryFile& recovery)
{
    recovery_ = &recovery;
}

void TMainForm::KeepStartingTexts()
{
    if (enterDlg_ != nullptr && !work_.TextsKept())
        work_.KeepTexts(enterDlg_->FieldTexts());
}

// The assignment's record goes with the texts as «Сохранить...» writes it.
void TMainForm::KeepForRecovery()
{
    if (recovery_ == nullptr || enterDlg_ == nullptr)
        return;
    const TInputTexts texts = enterDlg_->FieldTexts();
    recovery_->Write(texts, AssignmentToWrite(texts));
}

// The newest file of a run that did not end cleanly first; "Да" opens it as a
// data file (and this run keeps it from then on), "Нет" throws it away and
// offers the next. A file that cannot be read is told and thrown away.
void TMainForm::OfferRecovery()
{
    if (recovery_ == nullptr)
        return;
    for (const TRecoveryFile::TLeftOver& leftOver : recovery_->LeftOvers()) {
        const QString written = QLocale(QLocale::Russian).toString(leftOver.written, QStringLiteral("dd.MM.yyyy hh:mm"));
        const int answer = platform_.boxes.Choose(
            this, QStringLiteral("Восстановить данные, введённые %1?").arg(written),
            {QStringLiteral("Да"), QStringLiteral("Нет")}, Restore, -1);
        if (answer != Restore) {
            TRecoveryFile::Discard(leftOver);
            continue;
        }
        const TDataFileReading reading = ReadDataFile(leftOver.path);
        TRecoveryFile::Discard(leftOver);
        if (!reading.inputs) {
            platform_.boxes.Error(this, reading.message);
            continue;
        }
        KeepStartingTexts();
        TakeAssignmentOf(reading);
        enterDlg_->SetFieldTexts(*reading.inputs);
        KeepForRecovery();
        RunWizard(TEnterDlg::IcDataPage);
        return;
    }
}
