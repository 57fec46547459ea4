// The main window and the calculation window from the keyboard alone: the
// pages turn by Ctrl+Tab and Ctrl+PgDn wherever the focus is, every command has
// its Alt+letter, and the calculation window and the results table take turns
// by Enter, F6, Ctrl+Tab and Esc.
#include <QPlainTextEdit>
#include <QTabBar>

#include "MainFormFixture.h"

namespace {

using Pick = QWidget* (*)(TMainForm&);

QWidget* FocusWidget()
{
    return QApplication::focusWidget();
}

std::string NameOf(const QWidget* widget)
{
    return widget ? widget->objectName().toStdString() : std::string("nothing");
}

class MainKeyboard : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        ui().Notebook->tabBar()->setObjectName(QStringLiteral("NotebookTabs"));
        RunWizard();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    TStringGrid& grid() { return form->Grid(); }
};

struct PageKeyCase {
    const char* name;
    int page;
    Pick focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int pageAfter;
    Pick focusAfter;
    friend void PrintTo(const PageKeyCase& c, std::ostream* os) { *os << c.name; }
};

class PageKeys : public MainKeyboard, public ::testing::WithParamInterface<PageKeyCase> {};

QWidget* EnterBtn(TMainForm& f) { return f.ui.EnterBtn; }
QWidget* Tabs(TMainForm& f) { return f.ui.Notebook->tabBar(); }
QWidget* Results(TMainForm& f) { return &f.Grid(); }
QWidget* Reference(TMainForm& f) { return &f.Grid2(); }
QWidget* YSpin(TMainForm& f) { return f.ChartPage().YSpin; }
QWidget* XSpin(TMainForm& f) { return f.ChartPage().XSpin; }
QWidget* PakCombo(TMainForm& f) { return f.ChartPage().PakCombo; }

TEST_P(PageKeys, TurnThePageWhateverHasTheFocus)
{
    const PageKeyCase& c = GetParam();
    ui().Notebook->setCurrentIndex(c.page);
    QWidget* focus = c.focus(*form);
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(FocusWidget(), focus);

    PressKey(focus, c.key, c.modifiers);

    EXPECT_EQ(ui().Notebook->currentIndex(), c.pageAfter);
    EXPECT_EQ(NameOf(FocusWidget()), NameOf(c.focusAfter(*form)));
    EXPECT_EQ(form->ChartPage().YSpin->value(), 0) << "the count spins keep their values";
    EXPECT_EQ(form->ChartPage().XSpin->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeys,
    ::testing::Values(
        PageKeyCase{"CtrlTabOnACommand", 0, EnterBtn, Qt::Key_Tab, Qt::ControlModifier, 1, EnterBtn},
        PageKeyCase{"CtrlTabInTheResultsGoesToTheTabs", 0, Results, Qt::Key_Tab, Qt::ControlModifier, 1, Tabs},
        PageKeyCase{"CtrlTabInThePackageList", 2, PakCombo, Qt::Key_Tab, Qt::ControlModifier, 3, Reference},
        PageKeyCase{"CtrlPgDnInACountSpin", 2, YSpin, Qt::Key_PageDown, Qt::ControlModifier, 3, Reference},
        PageKeyCase{"CtrlPgUpInACountSpin", 2, XSpin, Qt::Key_PageUp, Qt::ControlModifier, 1, Tabs},
        PageKeyCase{"CtrlPgUpOnTheFirstPageGoesRound", 0, Results, Qt::Key_PageUp, Qt::ControlModifier, 3,
                    Reference},
        PageKeyCase{"CtrlTabOnTheTabsOfTheLastPageGoesRound", 3, Tabs, Qt::Key_Tab, Qt::ControlModifier, 0, Tabs},
        PageKeyCase{"CtrlShiftTab", 3, Reference, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 2, YSpin},
        PageKeyCase{"CtrlShiftTabAsX11SendsIt", 3, Reference, Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier, 2, YSpin}),
    [](const auto& info) { return std::string(info.param.name); });

// Each command's underlined letter presses it, wherever the focus is.
TEST_F(MainKeyboard, AltLetterPressesTheCommand)
{
    grid().setFocus(Qt::TabFocusReason);
    PressKey(&grid(), static_cast<Qt::Key>(u'Л'), Qt::AltModifier);
    (void)QTest::qWaitFor([] { return HighlightRow == BestVariant; }, 1000);
    EXPECT_EQ(HighlightRow, BestVariant) << "Alt+Л marks the best variant";

    int runs = 0;
    wizardRun = [&runs] { return ++runs, TEnterDlg::ModalResultCancel; };
    PressKey(&grid(), static_cast<Qt::Key>(u'Н'), Qt::AltModifier);
    (void)QTest::qWaitFor([&runs] { return runs == 1; }, 1000);
    EXPECT_EQ(runs, 1) << "Alt+Н starts the work";

    fake.boxes.confirmAnswers = {false};
    PressKey(FocusWidget(), static_cast<Qt::Key>(u'В'), Qt::AltModifier);
    (void)QTest::qWaitFor([this] { return !fake.boxes.shown.empty(); }, 1000);
    ASSERT_EQ(fake.boxes.shown.size(), 1u) << "Alt+В asks before leaving";
    EXPECT_TRUE(form->isVisible());

    // Results of which nothing is saved: "Далее" offers the report first.
    fake.boxes.choiceAnswers = {1};
    PressKey(FocusWidget(), static_cast<Qt::Key>(u'Д'), Qt::AltModifier);
    (void)QTest::qWaitFor([this] { return !form->isVisible(); }, 1000);
    EXPECT_EQ(fake.clipboard.texts, QStringList{QStringLiteral("100_1_1_1_1_")}) << "Alt+Д hands the work on";
    EXPECT_FALSE(form->isVisible());
}

// On each page the letters shown together differ, and every command has one.
TEST_F(MainKeyboard, EveryShownLetterIsUniqueOnItsPage)
{
    for (int page = 0; page < ui().Notebook->count(); ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        ui().Notebook->setCurrentIndex(page);
        ExpectEachShownLetterOnce(*form);
    }
    for (const QPushButton* command :
         {ui().EnterBtn, ui().DaleeBtn, ui().OpenBtn, ui().SaveBtn, ui().HelpBtn, ui().ExitBtn, ui().Best1Btn})
        EXPECT_FALSE(QKeySequence::mnemonic(command->text()).isEmpty()) << NameOf(command);
}

// Enter explains the current cell and brings the calculation window to the front
// each time; F6 and Ctrl+Tab turn between it and the table; Esc puts it away and
// the table takes the focus back on the cell it explained.
TEST_F(MainKeyboard, TheCalculationWindowAndTheTableTakeTurns)
{
    // The platform reports an activation a moment after it was asked for.
    const auto active = [](QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000);
    };
    const auto current = [this] {
        const TGridCell cell = grid().CurrentCell();
        return std::pair(cell.column, cell.row);
    };
    QPlainTextEdit* memo = nullptr;

    grid().setFocus(Qt::TabFocusReason);
    grid().SetCurrentCell({4, 2});
    PressKey(&grid(), Qt::Key_Return);
    ASSERT_TRUE(active(calcBoard.get())) << "the first Enter";
    memo = calcBoard->findChild<QPlainTextEdit*>();
    EXPECT_EQ(FocusWidget(), memo);
    EXPECT_TRUE(calcBoard->Text().startsWith(QStringLiteral("Расчёт количества ИС по оси X")));

    PressKey(memo, Qt::Key_F6);
    ASSERT_TRUE(active(form.get())) << "F6 in the calculation window";
    EXPECT_EQ(FocusWidget(), &grid());
    EXPECT_EQ(current(), std::pair(4, 2));

    PressKey(&grid(), Qt::Key_Right);
    PressKey(&grid(), Qt::Key_Down);
    PressKey(&grid(), Qt::Key_Return);
    ASSERT_TRUE(active(calcBoard.get())) << "a further Enter";
    EXPECT_EQ(FocusWidget(), memo);
    EXPECT_TRUE(calcBoard->Text().startsWith(QStringLiteral("Расчёт количества ИС по оси Y")));

    PressKey(memo, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(active(form.get())) << "Ctrl+Tab in the calculation window";
    EXPECT_EQ(FocusWidget(), &grid());
    EXPECT_EQ(ui().Notebook->currentIndex(), 0);
    PressKey(&grid(), Qt::Key_Up);
    EXPECT_EQ(current(), std::pair(5, 2));

    PressKey(&grid(), Qt::Key_F6);
    ASSERT_TRUE(active(calcBoard.get())) << "F6 in the main window";
    PressKey(memo, Qt::Key_Escape);
    EXPECT_FALSE(calcBoard->isVisible());
    EXPECT_FALSE(CalcWindowShown);
    ASSERT_TRUE(active(form.get())) << "Esc";
    EXPECT_EQ(FocusWidget(), &grid());
    EXPECT_EQ(current(), std::pair(5, 3)) << "back on the cell explained";

    PressKey(&grid(), Qt::Key_F6);
    EXPECT_FALSE(calcBoard->isVisible()) << "F6 shows no hidden calculation window";
}

// Where the compositor refuses a program's own activation (sway, weston 10),
// F6 and Ctrl+Tab in the calculation window put it away, as Esc does, and the
// table has the keys; F6 in the main window, and Enter on a cell, show the
// calculation window anew, which the compositor gives the keyboard.
TEST_F(MainKeyboard, WhereTheCompositorRefusesActivationTheKeysStillTurnBetweenTheWindows)
{
    fake.windows.refuse = true;
    const auto active = [](QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000);
    };
    grid().setFocus(Qt::TabFocusReason);
    grid().SetCurrentCell({4, 2});
    PressKey(&grid(), Qt::Key_Return);
    ASSERT_TRUE(active(calcBoard.get())) << "Enter on a cell";
    QPlainTextEdit* memo = calcBoard->findChild<QPlainTextEdit*>();

    for (const auto& [key, modifiers] : {std::pair(Qt::Key_F6, Qt::NoModifier), std::pair(Qt::Key_Tab, Qt::ControlModifier)}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        ASSERT_TRUE(calcBoard->isVisible());
        fake.windows.asked.clear();
        PressKey(memo, key, modifiers);
        EXPECT_EQ(fake.windows.asked, std::vector<QWidget*>{form.get()});
        EXPECT_FALSE(calcBoard->isVisible()) << "put away";
        EXPECT_FALSE(CalcWindowShown);
        EXPECT_EQ(form->focusWidget(), &grid());
        EXPECT_EQ(grid().CurrentCell().column, 4);

        form->activateWindow();
        ASSERT_TRUE(active(form.get()));
        PressKey(&grid(), Qt::Key_Return);
        ASSERT_TRUE(active(calcBoard.get())) << "Enter shows it again";
    }

    PressKey(memo, Qt::Key_Escape);
    form->activateWindow();
    ASSERT_TRUE(active(form.get()));
    PressKey(&grid(), Qt::Key_Return);
    ASSERT_TRUE(active(calcBoard.get()));
    form->activateWindow();
    ASSERT_TRUE(active(form.get()));
    fake.windows.asked.clear();
    PressKey(&grid(), Qt::Key_F6);
    EXPECT_EQ(fake.windows.asked, std::vector<QWidget*>{calcBoard.get()});
    EXPECT_TRUE(active(calcBoard.get())) << "F6 in the main window shows it anew";
    EXPECT_EQ(calcBoard->focusWidget(), memo);
}

} // namespace
