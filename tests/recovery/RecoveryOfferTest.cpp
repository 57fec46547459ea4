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
    QString LeftByAKilledRun(const QString& stage, const QString& icCount, const QString& opened = {})
    {
        QProcess victim;
        QStringList arguments{State(), stage, icCount};
        if (!opened.isEmpty())
            arguments << opened;
        victim.start(QStringLiteral(RECOVERY_VICTIM), arguments);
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

// A run on an issued assignment's file: its record comes back with the texts,
// for the report's title page and the next «Сохранить...», the check code
// with it while the issued inputs are those it was made of.
TEST_F(RecoveryOffer, AnAssignmentOpenedComesBackWithItsRecord)
{
    RunWizard();
    const TInputTexts issued = enterDlg->FieldTexts();
    TAssignmentRecord record;
    record.group = QStringLiteral("РТ-31");
    record.number = 7;
    record.student = QStringLiteral("Иванов Пётр");
    record.seed = QStringLiteral("42");
    record.checkCode = CheckCodeOf(record, issued);
    const QString assignment = folder.filePath(QStringLiteral("задание 07.lr1"));
    ASSERT_TRUE(SaveDataFile(assignment, issued, record).isEmpty());

    struct Case {
        const char* what;
        const char* icCount;
        QString checkCode;
    };
    const Case cases[] = {
        {"typed as issued", "100", record.checkCode},
        {"an issued input changed", "40", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString left = LeftByAKilledRun(QStringLiteral("finished"), QString::fromLatin1(c.icCount), assignment);
        ASSERT_TRUE(QFileInfo::exists(left));

        fake.boxes.Forget();
        fake.boxes.choiceAnswers = {0};
        wizardRun = [this] { return StepThroughToFinish(); };
        form->OfferRecovery();
        ASSERT_TRUE(ResultsReady);
        EXPECT_EQ(form->Report().Student().name, record.student);
        EXPECT_EQ(form->Report().Student().group, record.group);

        const QString saved = folder.filePath(QStringLiteral("saved.lr1"));
        fake.files.answers = {saved};
        form->SaveBtnClick();
        const TDataFileReading reading = ReadDataFile(saved);
        ASSERT_TRUE(reading.assignment);
        TAssignmentRecord expected = record;
        expected.checkCode = c.checkCode;
        EXPECT_EQ(*reading.assignment, expected);
        EXPECT_EQ(reading.inputs->icCount, QString::fromLatin1(c.icCount));
    }
}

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
