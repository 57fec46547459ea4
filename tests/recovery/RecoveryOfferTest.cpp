// A program killed in the middle of its work, then started again: the offer of
// what it typed, put back into the wizard as an opened file would be, and the
// same results as typing it.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include "datafile/DataFile.h"
#include "recovery/RecoveryFile.h"
#include "tests/mainwindow/MainFormFixture.h"

namespace {

class RecoveryOffer : public MainFormTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        MainFormTest::SetUp();
        recovery = std::make_unique<TRecoveryFile>(State());
        form->AttachRecovery(*recovery);
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        recovery.reset();
    }

    QString State() const { return folder.filePath(QStringLiteral("state")); }

    // The program started with its own recovery file, killed with SIGKILL once it
    // has got as far as stage; the path of the file it left.
    QString LeftByAKilledRun(const QString& stage, const QString& icCount)
    {
        QProcess victim;
        victim.start(QStringLiteral(RECOVERY_VICTIM), {State(), stage, icCount});
        EXPECT_TRUE(victim.waitForStarted(10000));
        while (!victim.canReadLine()) {
            if (!victim.waitForReadyRead(30000)) {
                ADD_FAILURE() << "the program never got to " << stage.toStdString();
                return {};
            }
        }
        const QString path = QString::fromLocal8Bit(victim.readLine()).trimmed();
        ::kill(static_cast<pid_t>(victim.processId()), SIGKILL);
        EXPECT_TRUE(victim.waitForFinished(10000));
        EXPECT_EQ(victim.exitStatus(), QProcess::CrashExit);
        return path;
    }

    // The run an opened file starts: from the page it was asked for to the end,
    // with the texts the wizard holds.
    int StepThroughToFinish()
    {
        TEnterDlg& dlg = *enterDlg;
        dlg.StartRun(wizardFirstPages.back());
        for (int page = dlg.Form().Notebook->currentIndex(); page < TEnterDlg::PageCount; ++page)
            dlg.NextBtnClick();
        return dlg.ModalResult();
    }

    QTemporaryDir folder;
    std::unique_ptr<TRecoveryFile> recovery;
};

struct KilledCase {
    const char* name;
    const char* stage;
    friend void PrintTo(const KilledCase& c, std::ostream* os) { *os << c.name; }
};

class KilledRun : public RecoveryOffer, public ::testing::WithParamInterface<KilledCase> {};

TEST_P(KilledRun, IsOfferedRestoredAndGivesTheResultsOfTyping)
{
    const QString left = LeftByAKilledRun(QString::fromLatin1(GetParam().stage), QStringLiteral("40"));
    ASSERT_TRUE(QFileInfo::exists(left));
    const QDateTime written = QFileInfo(left).lastModified();

    fake.boxes.choiceAnswers = {0};
    wizardRun = [this] { return StepThroughToFinish(); };
    form->OfferRecovery();

    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    const FakeMessageBoxes::Shown& offer = fake.boxes.shown[0];
    EXPECT_EQ(offer.kind, FakeMessageBoxes::Kind::Choice);
    EXPECT_EQ(offer.text, QStringLiteral("Восстановить данные, введённые %1?")
                              .arg(written.toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
    EXPECT_EQ(offer.answers, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_EQ(wizardFirstPages, std::vector<int>{TEnterDlg::IcDataPage}) << "opened as a data file is";
    EXPECT_FALSE(QFileInfo::exists(left)) << "this run keeps the texts from now on";
    ASSERT_TRUE(ResultsReady);
    EXPECT_EQ(enterDlg->Form().N1Edit->text(), QStringLiteral("40"));
    EXPECT_EQ(enterDlg->Form().Phi1Edit->text(), QStringLiteral("1")) << "the weights' page was never left";
    const QStringList restored = TableTexts();

    ResetDesignStore();
    fake.boxes.Forget();
    TWizardInputs typed;
    typed.icCount = QStringLiteral("40");
    RunWizard(typed);
    EXPECT_EQ(TableTexts(), restored);

    // Nothing more is offered: the file is this run's own now.
    fake.boxes.Forget();
    form->OfferRecovery();
    EXPECT_TRUE(fake.boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Stages, KilledRun,
                         ::testing::Values(KilledCase{"in_the_weights_page", "page3"},
                                           KilledCase{"after_finishing", "finished"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryOffer, NoThrowsTheFileAwayAndOpensNothing)
{
    const QString left = LeftByAKilledRun(QStringLiteral("page3"), QStringLiteral("40"));
    fake.boxes.choiceAnswers = {1};
    form->OfferRecovery();
    EXPECT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(wizardFirstPages.empty());
    EXPECT_EQ(enterDlg->Form().N1Edit->text(), QStringLiteral("100"));
}

// Each page left forward and each run's end rewrite the file with what the
// wizard holds then.
TEST_F(RecoveryOffer, TheFileFollowsThePagesLeftForward)
{
    wizardRun = [this] {
        TEnterDlg& dlg = *enterDlg;
        Ui::TEnterDlg& u = dlg.Form();
        dlg.FormActivate();
        dlg.NextBtnClick();
        dlg.NextBtnClick();
        TWizardInputs in;
        in.icCount = QStringLiteral("55");
        TypeIcData(u, in);
        EXPECT_EQ(ReadDataFile(recovery->Path()).inputs->icCount, QStringLiteral("100")) << "a page not yet left";
        dlg.NextBtnClick();
        EXPECT_EQ(ReadDataFile(recovery->Path()).inputs->icCount, QStringLiteral("55"));
        u.ConnMEdit->setText(QStringLiteral("12"));
        return TEnterDlg::ModalResultCancel;
    };
    form->EnterBtnClick();
    const TDataFileReading reading = ReadDataFile(recovery->Path());
    ASSERT_TRUE(reading.inputs);
    EXPECT_EQ(reading.inputs->connectorMass, QStringLiteral("12")) << "the run's end writes too";
}

// A state folder that cannot be written: the work goes on, and nothing is said.
TEST_F(RecoveryOffer, AnUnwritableStateFolderChangesNothing)
{
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    TRecoveryFile unwritable(folder.filePath(QStringLiteral("plain/state")));
    form->AttachRecovery(unwritable);
    form->OfferRecovery();
    RunWizard();
    EXPECT_TRUE(ResultsReady);
    EXPECT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(unwritable.Path()));
    form->AttachRecovery(*recovery);
}

} // namespace
