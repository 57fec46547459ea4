// Every way out, in every state of the work: which question is asked, and what
// is left on the screen after the answer.
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include "datafile/DataFile.h"
#include "tests/datafile/WorkedExampleTexts.h"
#include "tests/report/FakeReportDialogs.h"
#include "MainFormFixture.h"

namespace {

const QString kExitQuestion = QStringLiteral("Вы действительно хотите завершить работу?");
const QString kCancelQuestion = QStringLiteral("Вы действительно хотите прервать выполнение работы?");

constexpr int kNo = 0;
constexpr int kYes = 1;

enum class TState {
    Fresh,           // nothing typed since the start
    Typed,           // a text changed in the wizard, never saved
    TypedSaved,      // typed, then saved as a data file
    TypedAfterSave,  // saved, then typed again
    Opened,          // a data file opened, its run cancelled
    TypedAfterOpen,  // opened, then typed
    Results,         // results computed, nothing saved since
    ResultsReported, // results, and their report saved as PDF
    ResultsSaved,    // results, and a data file saved since
};

enum class TWay {
    Dalee,
    Exit,
    // The window manager's close request: the close box, Alt+F4 and the system
    // menu all reach the window this way.
    CloseRequest,
    WizardCloseBox,
};

enum class TAsked { Nothing, ExitQuestion, ReportOffer, CancelQuestion };

struct LeavingCase {
    const char* name;
    TState state;
    TWay way;
    // The answer to the question asked: "Да" for a confirmation, the index of
    // the answer for a choice.
    int answer;
    // For «Сохранить отчёт...»: whether the report is saved from its preview.
    bool reportSavedThen;
    TAsked asked;
    bool programEnds;
    friend void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }
};

class Leaving : public MainFormTest, public ::testing::WithParamInterface<LeavingCase> {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        form->Report().SetDialogs(dialogs);
    }

    // A run of the wizard in which a text is changed, then cancelled.
    void TypeSomething()
    {
        wizardRun = [this] {
            enterDlg->Form().N1Edit->setText(enterDlg->Form().N1Edit->text() + QStringLiteral("0"));
            return TEnterDlg::ModalResultCancel;
        };
        form->EnterBtnClick();
        wizardRun = nullptr;
    }

    void SaveDataFile()
    {
        fake.files.answers = {folder.filePath(QStringLiteral("saved.lr1"))};
        form->SaveBtnClick();
    }

    // An assignment with its own number of ICs, opened; the run it starts is
    // cancelled.
    void OpenDataFile()
    {
        TInputTexts assignment = WorkedExampleTexts();
        assignment.icCount = QStringLiteral("64");
        const QString path = folder.filePath(QStringLiteral("assignment.lr1"));
        ASSERT_TRUE(::SaveDataFile(path, assignment).isEmpty());
        form->OpenDataFile(path);
        ASSERT_EQ(enterDlg->FieldTexts().icCount, QStringLiteral("64"));
    }

    void SaveReportFromPreview()
    {
        fake.files.answers.push_back(reportPath);
        dialogs.inPreview = [](TReportPreview& preview) { preview.SaveBtn->click(); };
    }

    void Reach(TState state)
    {
        switch (state) {
        case TState::Fresh:
            break;
        case TState::Typed:
            TypeSomething();
            break;
        case TState::TypedSaved:
            TypeSomething();
            SaveDataFile();
            break;
        case TState::TypedAfterSave:
            SaveDataFile();
            TypeSomething();
            break;
        case TState::Opened:
            OpenDataFile();
            break;
        case TState::TypedAfterOpen:
            OpenDataFile();
            TypeSomething();
            break;
        case TState::Results:
            RunWizard();
            break;
        case TState::ResultsReported:
            RunWizard();
            SaveReportFromPreview();
            form->ReportBtnClick();
            break;
        case TState::ResultsSaved:
            RunWizard();
            SaveDataFile();
            break;
        }
        ASSERT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
        dialogs.inPreview = nullptr;
        QFile::remove(reportPath);
    }

    void Leave(const LeavingCase& c)
    {
        fake.boxes.confirmAnswers = {c.answer == kYes};
        fake.boxes.choiceAnswers = {c.answer};
        if (c.reportSavedThen)
            SaveReportFromPreview();
        switch (c.way) {
        case TWay::Dalee:
            form->DaleeBtnClick();
            break;
        case TWay::Exit:
            form->ExitBtnClick();
            break;
        case TWay::CloseRequest:
            form->windowHandle()->close();
            break;
        case TWay::WizardCloseBox:
            enterDlg->show();
            enterDlg->FormActivate();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(enterDlg.get()));
            enterDlg->windowHandle()->close();
            break;
        }
    }

    FakeReportDialogs dialogs;
    QTemporaryDir folder;
    const QString reportPath = folder.filePath(QStringLiteral("report.pdf"));
};

TEST_P(Leaving, AsksWhereWorkWouldBeLostAndLeavesWhatTheAnswerSays)
{
    const LeavingCase& c = GetParam();
    Reach(c.state);
    Leave(c);

    switch (c.asked) {
    case TAsked::Nothing:
        EXPECT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
        break;
    case TAsked::ExitQuestion:
    case TAsked::CancelQuestion:
        ASSERT_EQ(fake.boxes.shown.size(), 1u);
        EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Confirm);
        EXPECT_EQ(fake.boxes.shown[0].text, c.asked == TAsked::ExitQuestion ? kExitQuestion : kCancelQuestion);
        break;
    case TAsked::ReportOffer:
        ASSERT_EQ(fake.boxes.shown.size(), 1u);
        EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Choice);
        break;
    }
    EXPECT_EQ(form->isVisible(), !c.programEnds);
    if (c.way == TWay::Dalee) {
        EXPECT_EQ(fake.programs.started.size(), c.programEnds ? 1 : 0) << "the next program starts only on leaving";
    }
    if (c.way == TWay::WizardCloseBox) {
        EXPECT_EQ(enterDlg->isVisible(), c.answer != kYes) << "only «Да» ends the run";
    }
    if (c.reportSavedThen) {
        EXPECT_TRUE(QFile::exists(reportPath));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Leaving,
    ::testing::Values(
        LeavingCase{"DaleeResultsStay", TState::Results, TWay::Dalee, kStay, false, TAsked::ReportOffer, false},
        LeavingCase{"DaleeResultsLeaveUnsaved", TState::Results, TWay::Dalee, kLeaveUnsaved, false, TAsked::ReportOffer,
                    true},
        LeavingCase{"DaleeResultsReportSavedThen", TState::Results, TWay::Dalee, kSaveReport, true,
                    TAsked::ReportOffer, true},
        LeavingCase{"DaleeResultsReportNotSavedThen", TState::Results, TWay::Dalee, kSaveReport, false,
                    TAsked::ReportOffer, false},
        LeavingCase{"DaleeReported", TState::ResultsReported, TWay::Dalee, kStay, false, TAsked::Nothing, true},
        LeavingCase{"DaleeDataSaved", TState::ResultsSaved, TWay::Dalee, kStay, false, TAsked::Nothing, true},
        LeavingCase{"ExitFreshYes", TState::Fresh, TWay::Exit, kYes, false, TAsked::ExitQuestion, true},
        LeavingCase{"ExitTypedNo", TState::Typed, TWay::Exit, kNo, false, TAsked::ExitQuestion, false},
        LeavingCase{"ExitSavedYes", TState::TypedSaved, TWay::Exit, kYes, false, TAsked::ExitQuestion, true},
        LeavingCase{"ExitResultsNo", TState::Results, TWay::Exit, kNo, false, TAsked::ExitQuestion, false},
        LeavingCase{"ExitReportedYes", TState::ResultsReported, TWay::Exit, kYes, false, TAsked::ExitQuestion, true},
        LeavingCase{"CloseFresh", TState::Fresh, TWay::CloseRequest, kNo, false, TAsked::Nothing, true},
        LeavingCase{"CloseTypedNo", TState::Typed, TWay::CloseRequest, kNo, false, TAsked::ExitQuestion, false},
        LeavingCase{"CloseTypedYes", TState::Typed, TWay::CloseRequest, kYes, false, TAsked::ExitQuestion, true},
        LeavingCase{"CloseSaved", TState::TypedSaved, TWay::CloseRequest, kNo, false, TAsked::Nothing, true},
        LeavingCase{"CloseTypedAfterSaveNo", TState::TypedAfterSave, TWay::CloseRequest, kNo, false,
                    TAsked::ExitQuestion, false},
        LeavingCase{"CloseOpened", TState::Opened, TWay::CloseRequest, kNo, false, TAsked::Nothing, true},
        LeavingCase{"CloseTypedAfterOpenNo", TState::TypedAfterOpen, TWay::CloseRequest, kNo, false,
                    TAsked::ExitQuestion, false},
        LeavingCase{"CloseResultsNo", TState::Results, TWay::CloseRequest, kNo, false, TAsked::ExitQuestion, false},
        LeavingCase{"CloseResultsYes", TState::Results, TWay::CloseRequest, kYes, false, TAsked::ExitQuestion, true},
        LeavingCase{"CloseReportedNo", TState::ResultsReported, TWay::CloseRequest, kNo, false, TAsked::ExitQuestion,
                    false},
        LeavingCase{"WizardCloseFreshNo", TState::Fresh, TWay::WizardCloseBox, kNo, false, TAsked::CancelQuestion,
                    false},
        LeavingCase{"WizardCloseTypedYes", TState::Typed, TWay::WizardCloseBox, kYes, false, TAsked::CancelQuestion,
                    false},
        LeavingCase{"WizardCloseResultsNo", TState::Results, TWay::WizardCloseBox, kNo, false, TAsked::CancelQuestion,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// The offer before "Далее": the report, leaving as it is, or staying, which is
// what Enter and Esc answer.
TEST_F(MainFormTest, DaleeOffersTheReportWithStayingTheDefault)
{
    RunWizard();
    form->DaleeBtnClick();
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    const FakeMessageBoxes::Shown& offer = fake.boxes.shown[0];
    ASSERT_EQ(offer.answers.size(), 3);
    EXPECT_EQ(offer.answers[kSaveReport], QStringLiteral("Сохранить отчёт..."));
    EXPECT_EQ(offer.defaultAnswer, kStay);
    EXPECT_EQ(offer.escapeAnswer, kStay);
    EXPECT_TRUE(form->isVisible());
}

// The wizard's pages are made when first needed, not to answer a close.
TEST_F(MainFormTest, ClosingBeforeTheWizardWasOpenedBuildsNothing)
{
    form->windowHandle()->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(enterDlg->PagesBuilt());
}

// Results computed again after a report was saved are kept nowhere yet.
TEST_F(MainFormTest, ANewRunAfterTheReportAsksAgain)
{
    FakeReportDialogs dialogs;
    QTemporaryDir folder;
    form->Report().SetDialogs(dialogs);
    RunWizard();
    fake.files.answers = {folder.filePath(QStringLiteral("report.pdf"))};
    dialogs.inPreview = [](TReportPreview& preview) { preview.SaveBtn->click(); };
    form->ReportBtnClick();
    RunWizard();
    form->DaleeBtnClick();
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Choice);
}

} // namespace
