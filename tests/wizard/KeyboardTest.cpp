// Working the wizard from the keyboard alone: Tab walks each page in reading
// order, each page starts on its first input, Enter in a field or list steps
// forward while Enter and Space press a focused button, Alt with a caption's
// underlined letter presses that button or focuses the labelled field, and Esc
// asks the cancel question.
#include <QApplication>
#include <QTest>

#include "WizardTestSupport.h"

namespace {

constexpr int kTabLimit = 60;

// The key of a caption's underlined letter, Cyrillic or Latin.
Qt::Key Letter(char16_t letter)
{
    return static_cast<Qt::Key>(letter);
}

} // namespace

class Keyboard : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }
    static std::string NameOf(const QWidget* widget)
    {
        return widget ? widget->objectName().toStdString() : std::string("nothing");
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PressKey(Focus() ? Focus() : &dialog, key, modifiers);
    }
    // Tabs forward until the control has the focus; fails when it is never reached.
    void TabTo(QWidget* control)
    {
        for (int press = 0; press < kTabLimit && Focus() != control; ++press)
            Press(Qt::Key_Tab);
        ASSERT_EQ(Focus(), control) << NameOf(control) << " is not reached by Tab; the focus is on "
                                    << NameOf(Focus());
    }
    // Replaces the text of the field that has the focus, key by key, and tabs on.
    void Type(QWidget* field, const QString& text)
    {
        TabTo(field);
        Press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Focus(), text);
        EXPECT_EQ(qobject_cast<QLineEdit*>(field)->text(), text) << NameOf(field);
    }
    // Chooses a list entry with the arrow key, from nothing chosen.
    void ChooseFirst(QComboBox* list)
    {
        TabTo(list);
        Press(Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), 0) << NameOf(list);
    }
    // The controls met by pressing Tab once around the dialog, starting after
    // the one that has the focus.
    QList<QWidget*> TabRound()
    {
        QList<QWidget*> met;
        const QWidget* start = Focus();
        for (int press = 0; press < kTabLimit; ++press) {
            Press(Qt::Key_Tab);
            if (Focus() == start)
                break;
            met << Focus();
        }
        met << Focus();
        return met;
    }
};

TEST_F(Keyboard, TabWalksEachPageTopDownThenTheButtons)
{
    TypeIcData();
    TypeBlockData();
    const QList<QList<QWidget*>> pages = {
        {},
        {ui.Button3},
        {ui.N1Edit, ui.Pak1Combo, ui.mIcEdit, ui.Nzv1Combo, ui.LxEdit, ui.LyEdit, ui.TxEdit, ui.TyEdit},
        {ui.Type1Combo, ui.Hpp1Edit, ui.rPlatesEdit, ui.Conn1Combo, ui.ConnMEdit, ui.ConnLEdit, ui.ConnHEdit,
         ui.ConnBEdit, ui.Cont1Combo, ui.ContMEdit, ui.ContHEdit, ui.ContBEdit, ui.X1Edit, ui.Y1Edit, ui.Y2Edit},
        {ui.CoeffBtn, ui.Phi1Edit, ui.Phi2Edit, ui.Phi3Edit, ui.Phi8Edit},
        {ui.VarsBtn, ui.VarSpin},
        {},
    };
    for (int page = 0; page < TEnterDlg::PageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ASSERT_EQ(Page(), page);
        TabTo(ui.CancelBtn);
        QList<QWidget*> expected = pages[page];
        if (page > 0)
            expected << ui.PriorBtn;
        expected << ui.NextBtn << ui.CancelBtn;
        EXPECT_EQ(TabRound(), expected);
        if (page < TEnterDlg::LastPage)
            Next();
    }
}

// The whole worked example typed, chosen and stepped through with keys only;
// after each step Enter in the field where the focus landed acts as " Далее >".
TEST_F(Keyboard, AWholeRunNeedsNoMouse)
{
    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), 1);
    TabTo(ui.Button3);
    Press(Qt::Key_Space);
    EXPECT_EQ(fake.help.topics, QStringList{"IDH_KOMPTYPES"});
    TabTo(ui.NextBtn);
    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), kIcDataPage);

    Type(ui.N1Edit, "100");
    ChooseFirst(ui.Pak1Combo);
    Type(ui.mIcEdit, "1,1");
    TabTo(ui.Nzv1Combo);
    EXPECT_EQ(ui.Nzv1Combo->currentText(), "8");
    Type(ui.LxEdit, "19.5");
    Type(ui.LyEdit, "6.8");
    Type(ui.TxEdit, "22.5");
    Type(ui.TyEdit, "12.5");
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(Page(), kBlockDataPage) << fake.boxes.LastText().toStdString();

    ChooseFirst(ui.Type1Combo);
    ChooseFirst(ui.Conn1Combo);
    Type(ui.ConnMEdit, "41");
    Type(ui.ConnLEdit, "102");
    Type(ui.ConnHEdit, "9");
    Type(ui.ConnBEdit, "22.5");
    ChooseFirst(ui.Cont1Combo);
    Type(ui.ContMEdit, "10");
    Type(ui.ContHEdit, "13");
    Type(ui.ContBEdit, "12.5");
    Type(ui.X1Edit, "5");
    Type(ui.Y2Edit, "3");
    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), kWeightsPage) << fake.boxes.LastText().toStdString();

    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), kVariantsPage) << "the focus landed on " << NameOf(Focus());
    EXPECT_GE(VariantCount, 2);

    TabTo(ui.VarSpin);
    Press(Qt::Key_Up);
    EXPECT_EQ(SketchVariant, 2);
    TabTo(ui.VarsBtn);
    Press(Qt::Key_Space);
    TabTo(ui.PriorBtn);
    Press(Qt::Key_Space);
    ASSERT_EQ(Page(), kWeightsPage);
    TabTo(ui.CoeffBtn);
    Press(Qt::Key_Space);
    EXPECT_EQ(fake.help.topics, QStringList({"IDH_KOMPTYPES", "IDH_VARIANTS", "IDH_COEFF"}));

    TabTo(ui.Phi8Edit);
    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), kVariantsPage);
    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), kClosingPage);
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), "Готово!");
    Press(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), TEnterDlg::ModalResultOk);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(" | ").toStdString();
    EXPECT_EQ(IcCount, 100);
    EXPECT_EQ(CurrentIc.Mass, 1.1L);
    EXPECT_EQ(ConnectorType, 1);
}

TEST_F(Keyboard, EscapeFromAFieldAsksAndOnlyYesEnds)
{
    StepForwardTo(kIcDataPage);
    TabTo(ui.mIcEdit);
    fake.boxes.confirmAnswers = {false, true};
    Press(Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Page(), kIcDataPage);
    TabTo(ui.Pak1Combo);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), TEnterDlg::ModalResultCancel);
    ASSERT_EQ(fake.boxes.shown.size(), 2u);
    for (const FakeMessageBoxes::Shown& box : fake.boxes.shown)
        EXPECT_EQ(box.text, "Вы действительно хотите прервать выполнение работы?");
}

// Each row: the page shown, the control that has the focus, one key, and then
// the page, the focus and what else the key did. A button's letter presses it
// and leaves the focus where it was, unless the page changes.
struct WizardKeyCase {
    const char* name;
    int page;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int pageAfter;
    const char* focusAfter;
    const char* topic = ""; // the help topic asked for
    bool asked = false;     // the cancel question was put
    friend void PrintTo(const WizardKeyCase& c, std::ostream* os) { *os << c.name; }
};

class WizardKeys : public Keyboard, public ::testing::WithParamInterface<WizardKeyCase> {
protected:
    QWidget* Named(const char* name) { return dialog.findChild<QWidget*>(QString::fromLatin1(name)); }
};

TEST_P(WizardKeys, ReachTheControlAndDoWhatItsCaptionSays)
{
    const WizardKeyCase& c = GetParam();
    TypeIcData();
    TypeBlockData();
    StepForwardTo(c.page);
    QWidget* focus = Named(c.focus);
    ASSERT_NE(focus, nullptr) << c.focus;
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focus(), focus);

    Press(c.key, c.modifiers);
    // A button pressed by its letter is let go a moment later, as a click is.
    const QStringList topics = *c.topic ? QStringList{c.topic} : QStringList{};
    const size_t boxes = c.asked ? 1 : 0;
    (void)QTest::qWaitFor(
        [&] { return Page() == c.pageAfter && fake.help.topics == topics && fake.boxes.shown.size() == boxes; }, 1000);

    EXPECT_EQ(Page(), c.pageAfter);
    EXPECT_EQ(NameOf(Focus()), c.focusAfter);
    EXPECT_EQ(fake.help.topics, topics);
    EXPECT_EQ(fake.boxes.shown.size(), boxes) << fake.boxes.LastText().toStdString();
    EXPECT_TRUE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WizardKeys,
    ::testing::Values(
        WizardKeyCase{"EnterOnTheSchemesHelpOpensIt", 1, "Button3", Qt::Key_Return, {}, 1, "Button3", "IDH_KOMPTYPES"},
        WizardKeyCase{"EnterOnTheWeightsHelpOpensIt", 4, "CoeffBtn", Qt::Key_Return, {}, 4, "CoeffBtn", "IDH_COEFF"},
        WizardKeyCase{"KeypadEnterOnTheVariantsHelpOpensIt", 5, "VarsBtn", Qt::Key_Enter, Qt::KeypadModifier, 5,
                      "VarsBtn", "IDH_VARIANTS"},
        WizardKeyCase{"EnterOnForwardGoesOn", 0, "NextBtn", Qt::Key_Return, {}, 1, "NextBtn"},
        WizardKeyCase{"EnterOnBackGoesBack", 3, "PriorBtn", Qt::Key_Return, {}, 2, "N1Edit"},
        WizardKeyCase{"EnterOnCancelAsks", 2, "CancelBtn", Qt::Key_Return, {}, 2, "CancelBtn", "", true},
        WizardKeyCase{"EnterInAFieldGoesOn", 4, "Phi3Edit", Qt::Key_Return, {}, 5, "VarSpin"},
        WizardKeyCase{"EnterInAListGoesOn", 2, "Nzv1Combo", Qt::Key_Return, {}, 3, "Type1Combo"},
        WizardKeyCase{"EnterInTheVariantNumberGoesOn", 5, "VarSpin", Qt::Key_Return, {}, 6, "NextBtn"},
        WizardKeyCase{"EscapeAsks", 2, "mIcEdit", Qt::Key_Escape, {}, 2, "mIcEdit", "", true},
        WizardKeyCase{"AltNGoesBack", 4, "Phi2Edit", Letter(u'Н'), Qt::AltModifier, 3, "Type1Combo"},
        WizardKeyCase{"AltDGoesOn", 1, "Button3", Letter(u'Д'), Qt::AltModifier, 2, "N1Edit"},
        WizardKeyCase{"AltOAsks", 3, "ConnMEdit", Letter(u'О'), Qt::AltModifier, 3, "ConnMEdit", "", true},
        WizardKeyCase{"AltPOpensTheHelpOfThePage", 4, "Phi1Edit", Letter(u'П'), Qt::AltModifier, 4, "Phi1Edit",
                      "IDH_COEFF"},
        WizardKeyCase{"AltKFocusesTheNumberOfIcs", 2, "TyEdit", Letter(u'К'), Qt::AltModifier, 2, "N1Edit"},
        WizardKeyCase{"AltChFocusesThePins", 2, "N1Edit", Letter(u'Ч'), Qt::AltModifier, 2, "Nzv1Combo"},
        WizardKeyCase{"AltMmFocusesThePitchAlongY", 2, "N1Edit", Letter(u'М'), Qt::AltModifier, 2, "TyEdit"},
        WizardKeyCase{"AltShFocusesTheConnectorWidth", 3, "Hpp1Edit", Letter(u'Ш'), Qt::AltModifier, 3, "ConnBEdit"},
        WizardKeyCase{"AltXFocusesTheMarginAlongX", 3, "Hpp1Edit", Qt::Key_X, Qt::AltModifier, 3, "X1Edit"},
        WizardKeyCase{"Alt2FocusesTheMarginY2", 3, "Hpp1Edit", Qt::Key_2, Qt::AltModifier, 3, "Y2Edit"},
        WizardKeyCase{"AltBFocusesTheVolumeWeight", 4, "Phi1Edit", Letter(u'Б'), Qt::AltModifier, 4, "Phi2Edit"},
        WizardKeyCase{"AltVFocusesTheVariantNumber", 5, "VarsBtn", Letter(u'В'), Qt::AltModifier, 5, "VarSpin"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, AltGFinishesOnTheLastPage)
{
    TypeIcData();
    TypeBlockData();
    StepForwardTo(kClosingPage);
    Press(Letter(u'Г'), Qt::AltModifier);
    (void)QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), TEnterDlg::ModalResultOk);
}

// On every visit, forward and back, the page starts on its first input in the
// tab order, or on the forward button where it has none.
TEST_F(Keyboard, EachPageStartsOnItsFirstInput)
{
    TypeIcData();
    TypeBlockData();
    const std::vector<QWidget*> entry = {ui.NextBtn,  ui.NextBtn,  ui.N1Edit, ui.Type1Combo,
                                         ui.Phi1Edit, ui.VarSpin, ui.NextBtn};
    EXPECT_EQ(NameOf(Focus()), "NextBtn") << "on opening";
    for (int page = 1; page < TEnterDlg::PageCount; ++page) {
        ui.CancelBtn->setFocus(Qt::TabFocusReason);
        Next();
        ASSERT_EQ(Page(), page);
        EXPECT_EQ(NameOf(Focus()), NameOf(entry[page])) << "forward to page " << page;
    }
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), "Готово!");
    for (int page = TEnterDlg::LastPage - 1; page >= 0; --page) {
        ui.CancelBtn->setFocus(Qt::TabFocusReason);
        Back();
        ASSERT_EQ(Page(), page);
        EXPECT_EQ(NameOf(Focus()), NameOf(entry[page])) << "back to page " << page;
    }
}

TEST_F(Keyboard, ARunStartedOnTheDataPageStartsOnItsFirstField)
{
    dialog.StartRun(TEnterDlg::IcDataPage);
    EXPECT_EQ(NameOf(Focus()), "N1Edit");
}

// The fields take what is typed from the first key: the text the page shows is
// selected, so a new value replaces it. On a return the page gives the focus
// back to the field that last held it, which must not leave the cursor behind
// the old text ("1" then "3" would be read as 13).
TEST_F(Keyboard, TypingOnEntryReplacesTheFieldsText)
{
    StepForwardTo(kIcDataPage);
    QTest::keyClicks(Focus(), "64");
    EXPECT_EQ(ui.N1Edit->text(), "64");

    TypeIcData();
    TypeBlockData();
    StepForwardTo(kWeightsPage);
    ASSERT_EQ(Focus(), ui.Phi1Edit);
    for (const bool fromTheVariants : {true, false}) {
        const char* how = fromTheVariants ? "back from the variants" : "forward from the block data";
        if (fromTheVariants) {
            Next();
            Back();
        } else {
            Back();
            Next();
        }
        ASSERT_EQ(Page(), kWeightsPage) << how;
        ASSERT_EQ(Focus(), ui.Phi1Edit) << how;
        QTest::keyClicks(Focus(), "3");
        EXPECT_EQ(ui.Phi1Edit->text(), "3") << how;
    }
}

// The letters the wizard shows at one time, on each page with its buttons, are
// all different, and every button and field label has one.
TEST_F(Keyboard, EveryShownLetterIsUniqueOnItsPage)
{
    TypeIcData();
    TypeBlockData();
    for (int page = 0; page < TEnterDlg::PageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        StepForwardTo(page);
        for (const TShownMnemonic& shown : ShownMnemonics(dialog))
            EXPECT_FALSE(shown.key.isEmpty()) << shown.owner.toStdString() << " has no letter";
        EXPECT_GE(ExpectEachShownLetterOnce(dialog).size(), 3);
    }
}
