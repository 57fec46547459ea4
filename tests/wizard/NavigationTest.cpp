// Moving through the pages, finishing and cancelling a run, and the keyboard.
#include <functional>

#include <QCloseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "WizardTestSupport.h"

namespace {

// Drives the wizard with steps, clicks and keys, and checks the page, the captions, the modal
// result and the shared design values such as IcCount and VariantCount. A run begins with
// FormActivate() or StartRun(), has a modal result of 0 while it lasts, and ends with Ok or
// Cancel, which hides the dialog. Questions go to fake message boxes: confirmAnswers must be
// filled before the action that asks, and shown records what was asked. The ModalRun tests do the
// same inside the event loop of Execute().
const QString kNextCaption = " Далее >";
const QString kFinishCaption = "Готово!";
const QString kCancelQuestion = "Вы действительно хотите прервать выполнение работы?";

} // namespace

using Navigation = WizardTest;

TEST_F(Navigation, OpeningShowsTheFirstPageAndRemovesTheBestVariantMark)
{
    // The mark, and below it the page, are moved off their opening state so that the reset can be
    // seen.
    HighlightRow = 3;
    // The spy has to be connected before FormActivate(), as it records only signals sent after its
    // creation.
    QSignalSpy cleared(&dialog, &TEnterDlg::HighlightCleared);
    ui.Notebook->setCurrentIndex(kBlockDataPage);

    dialog.FormActivate();

    EXPECT_EQ(Page(), kIntroPage);
    EXPECT_FALSE(ui.PriorBtn->isEnabled());
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kNextCaption);
    EXPECT_EQ(HighlightRow, NoHighlightRow);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(dialog.ModalResult(), 0);
}

// An opened data file is stepped through from its first page of data, after
// the same opening steps.
TEST_F(Navigation, ARunCanStartOnTheFirstPageOfData)
{
    HighlightRow = 3;
    dialog.StartRun(TEnterDlg::IcDataPage);
    EXPECT_EQ(Page(), kIcDataPage);
    EXPECT_TRUE(ui.PriorBtn->isEnabled());
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kNextCaption);
    EXPECT_EQ(HighlightRow, NoHighlightRow);
    // The pages before the starting one are not cut off: from page 2 the way back leads to page 1.
    Back();
    EXPECT_EQ(Page(), kIcDataPage - 1);
}

TEST_F(Navigation, EveryPageIsReachedForwardAndLeftBack)
{
    // Both data pages are filled in advance, because stepping forward is refused while a page
    // lacks its input.
    TypeIcData();
    TypeBlockData();
    // Starts at 1 since page 0 is already in front. The seven pages are numbered 0 to 6, so six
    // steps reach the closing page.
    for (int page = 1; page <= kClosingPage; ++page) {
        Next();
        ASSERT_EQ(Page(), page) << fake.boxes.LastText().toStdString();
        EXPECT_TRUE(ui.PriorBtn->isEnabled());
    }
    for (int page = kClosingPage - 1; page >= kIntroPage; --page) {
        Back();
        EXPECT_EQ(Page(), page);
    }
    EXPECT_FALSE(ui.PriorBtn->isEnabled());
    EXPECT_TRUE(fake.boxes.shown.empty());
    EXPECT_EQ(dialog.ModalResult(), 0);
}

TEST_F(Navigation, BackOnTheFirstPageStaysThere)
{
    // Called directly, because the back button is disabled on this page and a click on it would do
    // nothing.
    dialog.StepPage(TEnterDlg::TDirection::Back);
    EXPECT_EQ(Page(), kIntroPage);
    EXPECT_FALSE(ui.PriorBtn->isEnabled());
}

TEST_F(Navigation, GoingBackChecksNothing)
{
    TypeIcData();
    TypeBlockData();
    StepForwardTo(kWeightsPage);
    // Neither text is a number, so a check made on the way back would show a message box.
    ui.rPlatesEdit->setText("abc");
    ui.N1Edit->setText("abc");
    Back();
    Back();
    EXPECT_EQ(Page(), kIcDataPage);
    EXPECT_TRUE(fake.boxes.shown.empty());
    // The value stored on the way forward stays; "abc" is not read when going back.
    EXPECT_EQ(IcCount, 100);
}

TEST_F(Navigation, TheLastPageOffersToFinishAndLeavingItRestoresTheCaption)
{
    TypeIcData();
    TypeBlockData();
    StepForwardTo(kClosingPage);
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kFinishCaption);
    // While the button reads "Готово!", the ordinary caption is kept here for the moment the page
    // is left.
    EXPECT_EQ(WithoutMnemonic(dialog.SavedNextCaption()), kNextCaption);

    Back();
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kNextCaption);
    // Entering the page a second time must again save the ordinary caption. If "Готово!" were
    // saved, leaving the page could no longer restore " Далее >".
    Next();
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kFinishCaption);
    EXPECT_EQ(WithoutMnemonic(dialog.SavedNextCaption()), kNextCaption);
}

TEST_F(Navigation, FinishingEndsTheRunWithOkAndTheNextRunStartsAfresh)
{
    TypeIcData();
    TypeBlockData();
    StepForwardTo(kClosingPage);
    Next();

    EXPECT_EQ(dialog.ModalResult(), TEnterDlg::ModalResultOk);
    // result() is QDialog's own value and has to agree with the wizard's ModalResult().
    EXPECT_EQ(dialog.result(), TEnterDlg::ModalResultOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kNextCaption);
    EXPECT_EQ(WithoutMnemonic(dialog.SavedNextCaption()), kNextCaption);
    // The run has produced its variants by now. They are numbered from 1, so the best one lies
    // between 1 and VariantCount.
    EXPECT_GE(VariantCount, 1);
    EXPECT_GE(BestVariant, 1);
    EXPECT_LE(BestVariant, VariantCount);

    dialog.show();
    dialog.FormActivate();
    // Opening a new run clears the Ok of the previous one; a result left over would look like a
    // run that has already ended.
    EXPECT_EQ(dialog.ModalResult(), 0);
    EXPECT_EQ(Page(), kIntroPage);
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kNextCaption);
    // Nothing is typed again: the texts of the first run carry the second one to the end.
    StepForwardTo(kClosingPage);
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kFinishCaption);
}

TEST_F(Navigation, TextsChoicesAndTheChosenVariantStayForTheNextRun)
{
    TypeIcData();
    TypeBlockData();
    ui.Phi2Edit->setText("0,5");
    ui.Y1Edit->setText("3");
    StepForwardTo(kVariantsPage);
    // Read only after the page of variants is reached, when the count belongs to the data just
    // entered. It picks the last variant.
    const int shownVariant = VariantCount;
    ui.VarSpin->setValue(shownVariant);
    StepForwardTo(kClosingPage);
    Next();

    dialog.show();
    dialog.FormActivate();
    EXPECT_EQ(ui.N1Edit->text(), "100");
    EXPECT_EQ(ui.Pak1Combo->currentText(), "2102");
    EXPECT_EQ(ui.Nzv1Combo->currentText(), "8");
    EXPECT_EQ(ui.TyEdit->text(), "12.5");
    EXPECT_EQ(ui.Type1Combo->currentText(), "Разъемная");
    EXPECT_EQ(ui.Conn1Combo->currentText(), "ГРПМШ1-45");
    EXPECT_EQ(ui.Cont1Combo->currentText(), "Колодка");
    // The text comes back as typed, with its decimal comma.
    EXPECT_EQ(ui.Phi2Edit->text(), "0,5");
    EXPECT_EQ(ui.Y1Edit->text(), "3");
    EXPECT_EQ(ui.VarSpin->value(), shownVariant);
    EXPECT_EQ(SketchVariant, shownVariant);
}

// Each case is a pair of the page to cancel from and the answer given, true for yes.
class Cancelling : public WizardTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Cancelling, AsksAndOnlyYesEndsTheRun)
{
    const auto [page, answer] = GetParam();
    TypeIcData();
    TypeBlockData();
    StepForwardTo(page);
    // Taken after the steps forward, so that a difference later can come only from the cancelling.
    const int32_t icCount = IcCount;
    fake.boxes.confirmAnswers = {answer};

    ui.CancelBtn->click();

    // Fatal, because shown[0] is read next.
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Confirm);
    EXPECT_EQ(fake.boxes.shown[0].text, kCancelQuestion);
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(IcCount, icCount);
    if (answer) {
        EXPECT_EQ(dialog.ModalResult(), TEnterDlg::ModalResultCancel);
        EXPECT_EQ(dialog.result(), TEnterDlg::ModalResultCancel);
        EXPECT_FALSE(dialog.isVisible());
    } else {
        EXPECT_EQ(dialog.ModalResult(), 0);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(ui.N1Edit->text(), "100");
    }
}

// Range leaves out its upper end, so 0 to 6 are used: 7 pages by 2 answers give 14 cases. A page
// added to the wizard needs a larger bound here.
INSTANTIATE_TEST_SUITE_P(OnEveryPage, Cancelling,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Bool()),
                         [](const auto& info) {
                             // The pair (3, false) becomes "Page3AnsweredNo". GoogleTest requires
                             // these suffixes to be unique and to have no spaces or punctuation.
                             return "Page" + std::to_string(std::get<0>(info.param))
                                    + (std::get<1>(info.param) ? "AnsweredYes" : "AnsweredNo");
                         });

// However a run ends on the last page, the next one offers " Далее >" again.
TEST_F(Navigation, EndingARunOnTheLastPageLeavesTheOrdinaryCaptionForTheNext)
{
    // The three ways out of the last page: finishing, the cancel button and the close box. The
    // latter two need the answer yes before they act.
    const std::function<void()> endings[] = {
        [this] { Next(); },
        [this] {
            fake.boxes.confirmAnswers = {true};
            ui.CancelBtn->click();
        },
        [this] {
            fake.boxes.confirmAnswers = {true};
            dialog.close();
        },
    };
    // Typed once for all three rounds, since the texts outlive a run.
    TypeIcData();
    TypeBlockData();
    for (const auto& end : endings) {
        StepForwardTo(kClosingPage);
        ASSERT_EQ(WithoutMnemonic(ui.NextBtn->text()), kFinishCaption);
        end();
        // Each ending must really have ended its run, or the captions checked below would say
        // nothing about a new one.
        ASSERT_FALSE(dialog.isVisible());
        dialog.show();
        dialog.FormActivate();
        EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), kNextCaption);
        EXPECT_EQ(WithoutMnemonic(dialog.SavedNextCaption()), kNextCaption);
    }
}

// The close box asks what Esc and "Отмена" ask; only "Да" ends the run.
TEST_F(Navigation, ClosingThroughTheTitleBarAsksTheCancelQuestion)
{
    // The refusal comes first because it leaves the dialog open for the second round; yes hides
    // it.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Да" : "Нет");
        // Empties the record, so that each round counts exactly one question.
        fake.boxes.Forget();
        TypeIcData();
        StepForwardTo(kBlockDataPage);
        fake.boxes.confirmAnswers = {answer};
        // close() returns false for both answers. Even with "Да" the close event itself is
        // refused, and the dialog disappears because the run ends.
        EXPECT_EQ(dialog.close(), false) << "the dialog hides itself when the run ends";
        ASSERT_EQ(fake.boxes.shown.size(), 1u);
        EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Confirm);
        EXPECT_EQ(fake.boxes.shown[0].text, kCancelQuestion);
        EXPECT_EQ(dialog.isVisible(), !answer);
        EXPECT_EQ(Page(), kBlockDataPage);
        if (answer) {
            EXPECT_EQ(dialog.ModalResult(), TEnterDlg::ModalResultCancel);
            EXPECT_EQ(dialog.result(), TEnterDlg::ModalResultCancel);
        } else {
            EXPECT_EQ(dialog.ModalResult(), 0);
        }
        EXPECT_EQ(IcCount, 100); // what a page stored stays after the cancel
    }
}

TEST_F(Navigation, EnterStepsForwardFromAField)
{
    TypeIcData();
    ui.Notebook->setCurrentIndex(kIcDataPage);
    // The page was set on the notebook directly, past the wizard's own stepping, so the buttons
    // have to be brought into line by hand.
    dialog.UpdateButtons();
    QTest::keyClick(ui.TyEdit, Qt::Key_Return);
    EXPECT_EQ(Page(), kBlockDataPage);
    // The keypad's Enter is a different key from Return and carries KeypadModifier; both have to
    // work.
    QTest::keyClick(ui.Conn1Combo, Qt::Key_Enter, Qt::KeypadModifier);
    // Only the IC data was typed, so the second step is refused with one error and the page stays.
    EXPECT_EQ(Page(), kBlockDataPage) << "page 3 has no choices yet";
    EXPECT_EQ(Errors().size(), 1);
}

TEST_F(Navigation, EscapeAsksTheCancelQuestion)
{
    // Answers are used in order: the first Esc gets no, the second yes.
    fake.boxes.confirmAnswers = {false, true};
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // Sent to a button this time: it does not use the key, so Qt passes it up to the dialog.
    QTest::keyClick(ui.NextBtn, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(fake.boxes.shown.size(), 2u);
    EXPECT_EQ(fake.boxes.shown[1].text, kCancelQuestion);
    EXPECT_EQ(dialog.ModalResult(), TEnterDlg::ModalResultCancel);
}

TEST_F(Navigation, HelpButtonsOpenTheirTopicsAndTheWizardStaysOpen)
{
    ui.Button3->click();
    ui.CoeffBtn->click();
    ui.VarsBtn->click();
    EXPECT_EQ(fake.help.topics, QStringList({"IDH_KOMPTYPES", "IDH_COEFF", "IDH_VARIANTS"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.ModalResult(), 0);
}

// The modal loop itself: the result of Execute() is the one that ended the run.
class ModalRun : public WizardTest {
protected:
    // Replaces the fixture's SetUp without calling it, so only these two steps prepare the test.
    // Showing the dialog is left to Execute().
    void SetUp() override
    {
        ResetDesignStore();
        dialog.setProperty("lr1ExpectedModal", true);
    }
};

TEST_F(ModalRun, FinishedRunReturnsOk)
{
    TypeIcData();
    TypeBlockData();
    // Execute() does not return until the run ends, so the steps are queued beforehand and run
    // once its event loop is turning. Six steps lead from page 0 to page 6 and the seventh
    // finishes, which makes PageCount enough.
    QTimer::singleShot(0, &dialog, [this] {
        for (int step = 0; step < TEnterDlg::PageCount && dialog.isVisible(); ++step)
            Next();
    });
    EXPECT_EQ(dialog.Execute(), TEnterDlg::ModalResultOk);
}

TEST_F(ModalRun, ARunForAnOpenedFileIsShownOnItsFirstPage)
{
    // -1 is no page, so it would reveal that the queued steps never ran.
    int shownPage = -1;
    QTimer::singleShot(0, &dialog, [&] {
        // Read before closing, while the run is still on the page it was opened with.
        shownPage = Page();
        fake.boxes.confirmAnswers = {true};
        dialog.close();
    });
    EXPECT_EQ(dialog.Execute(TEnterDlg::IcDataPage), TEnterDlg::ModalResultCancel);
    EXPECT_EQ(shownPage, kIcDataPage);
}

TEST_F(ModalRun, ClosedRunReturnsCancelOnceAnsweredYes)
{
    QTimer::singleShot(0, &dialog, [this] {
        fake.boxes.confirmAnswers = {false};
        dialog.close();
        // The refused close must leave the loop running; the second one, answered yes, lets
        // Execute() return.
        EXPECT_TRUE(dialog.isVisible());
        fake.boxes.confirmAnswers = {true};
        dialog.close();
    });
    EXPECT_EQ(dialog.Execute(), TEnterDlg::ModalResultCancel);
    EXPECT_EQ(fake.boxes.shown.size(), 2u);
}

// The step is written beside the buttons in words that a screen reader reads
// too, forward, back, and when a run without variants goes back to the IC data.
TEST_F(Navigation, TheStepIndicatorNamesEveryPageInWords)
{
    // Indexed by page from 0 while the words count from 1: page 2 reads "Шаг 3 из 7. Данные ИС".
    const QString names[] = {"Шаг 1 из 7. Пояснения",        "Шаг 2 из 7. Схемы компоновки", "Шаг 3 из 7. Данные ИС",
                             "Шаг 4 из 7. Данные блока",     "Шаг 5 из 7. Весовые коэффициенты",
                             "Шаг 6 из 7. Эскизы вариантов", "Шаг 7 из 7. Заключение"};
    dialog.FormActivate();
    TypeIcData();
    TypeBlockData();
    for (int page = kIntroPage; page <= kClosingPage; ++page) {
        ASSERT_EQ(Page(), page);
        EXPECT_EQ(ui.StepLabel->text(), names[page]);
        EXPECT_EQ(ui.StepLabel->accessibleName(), names[page]);
        EXPECT_EQ(ui.Notebook->accessibleName(), names[page]);
        // No step from the closing page, because there it would finish the run and hide the
        // dialog.
        if (page < kClosingPage)
            Next();
    }
    Back();
    EXPECT_EQ(ui.StepLabel->text(), names[kClosingPage - 1]);

    dialog.FormActivate();
    // With this size no variant comes out, though the text is still accepted on its own page.
    ui.LxEdit->setText("1000");
    // Five steps from pages 0 to 4. The last one would normally open page 5 but leads back to page
    // 2, and the indicator has to follow that jump too.
    for (int page = kIntroPage; page <= kWeightsPage; ++page)
        Next();
    EXPECT_EQ(Page(), kIcDataPage) << "no variant: back to the IC data";
    EXPECT_EQ(ui.StepLabel->text(), names[kIcDataPage]);
}
