// Working the wizard from the keyboard alone: Tab walks each page in reading
// order, Enter steps forward wherever the focus has landed, Space presses the
// button that has the focus, and Esc asks the cancel question.
#include <QApplication>
#include <QTest>

#include "WizardTestSupport.h"

namespace {

constexpr int kTabLimit = 60;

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
        QWidget* target = Focus() ? Focus() : &dialog;
        QTest::keyClick(target, key, modifiers);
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
// after each step Enter acts again as " Далее >" wherever the focus landed.
TEST_F(Keyboard, AWholeRunNeedsNoMouse)
{
    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), 1);
    TabTo(ui.Button3);
    Press(Qt::Key_Space);
    EXPECT_EQ(fake.help.topics, QStringList{"IDH_KOMPTYPES"});
    Press(Qt::Key_Return);
    ASSERT_EQ(Page(), kIcDataPage) << "Enter on a help button steps forward";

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
    EXPECT_EQ(ui.NextBtn->text(), "Готово!");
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
