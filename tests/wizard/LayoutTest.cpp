// The look of the dialog: window, pages, fonts, lists, keyboard order and the
// names that screen readers announce.
#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>

#include "wizard/ArtworkImage.h"
#include "WizardTestSupport.h"

namespace {

// Compares the wizard dialog with literal expectations: geometry, captions, fonts, list entries
// and initial texts, so a deliberate change of design has to be repeated here. Two tests make
// their own TEnterDlg to look at the moment its pages are built; the others read an already built
// form through ui. Controls() collects what a student can operate, and the accessibility tests
// match that collection with the labels through their buddy links. The tab order is checked
// separately, by walking Qt's focus chain once round.
QStringList Entries(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

// The controls a student works with: fields, lists, the variant field and buttons.
QList<QWidget*> Controls(QWidget& dialog)
{
    // findChildren searches the whole tree, so controls on pages that are not in front are
    // included as well.
    QList<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // A QSpinBox owns an inner QLineEdit. Counted on its own, it would make VarSpin appear
        // twice, the second time without a label of its own.
        const bool inSpinBox = qobject_cast<QSpinBox*>(widget->parentWidget()) != nullptr;
        if (!inSpinBox
            && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
                || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QSpinBox*>(widget)))
            controls << widget;
    }
    return controls;
}

} // namespace

using Layout = WizardTest;

// The fields' context menus are Qt's own texts: the pages bring their
// translation, which the program's start leaves for later.
TEST(WizardPages, BringQtsOwnTextsInRussian)
{
    FakePlatform fake;
    TEnterDlg dialog{fake.platform};
    // Called for its effect, with the result dropped. Without a translation in place, translate()
    // hands back its source text and the next check would see "&Copy".
    dialog.Form();
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Копировать"));
}

TEST_F(Layout, WindowIsAFixedDialogWithOnlyACloseButton)
{
    EXPECT_EQ(dialog.windowTitle(), "Выполнение работы");
    EXPECT_EQ(dialog.size(), QSize(549, 373));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    // testFlag wants all bits of a value to be set, so Qt::Dialog, which contains the Window bit,
    // is not satisfied by a plain window. CustomizeWindowHint switches off Qt's default
    // decorations, which is why the title, the system menu and the close button each need their
    // own hint.
    for (const Qt::WindowType wanted : {Qt::Dialog, Qt::CustomizeWindowHint, Qt::WindowTitleHint,
                                        Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(flags.testFlag(wanted)) << wanted;
    for (const Qt::WindowType unwanted : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                          Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags.testFlag(unwanted)) << unwanted;
    EXPECT_FALSE(dialog.isModal()) << "only Execute() runs it modally";
}

TEST_F(Layout, WindowIsCentredOnTheScreen)
{
    // The frame is centred, title bar included, and within the area left free by panels and task
    // bars.
    EXPECT_EQ(dialog.frameGeometry().center(), dialog.screen()->availableGeometry().center());
}

TEST_F(Layout, PagesAndButtonsStandWhereDesigned)
{
    // geometry() is relative to the parent widget, so moving a control into another container
    // changes its numbers even if it looks the same on the screen. Back and next adjoin, 230 + 90
    // = 320, while cancel starts at 440, 30 pixels after next ends at 410.
    EXPECT_EQ(ui.Notebook->geometry(), QRect(8, 4, 530, 313));
    EXPECT_EQ(ui.Notebook->count(), TEnterDlg::PageCount);
    EXPECT_EQ(ui.PriorBtn->geometry(), QRect(230, 338, 90, 25));
    EXPECT_EQ(ui.NextBtn->geometry(), QRect(320, 338, 90, 25));
    EXPECT_EQ(ui.CancelBtn->geometry(), QRect(440, 338, 100, 25));
    EXPECT_EQ(ui.VarPicture->geometry(), QRect(16, 14, 360, 230));
    EXPECT_EQ(ui.VarSpin->geometry(), QRect(472, 86, 41, 26));
    EXPECT_EQ(ui.Image1->geometry(), QRect(8, 8, 385, 241));
    EXPECT_EQ(ui.Image1->ArtworkPath(), ":/artwork/schemes.svg");
    EXPECT_EQ(ui.N1Edit->geometry(), QRect(184, 24, 57, 24));
    EXPECT_EQ(ui.TyEdit->geometry(), QRect(160, 64, 57, 24));
    EXPECT_EQ(ui.IcPitchGroup->geometry(), QRect(280, 136, 233, 105));
    EXPECT_EQ(ui.ConnBEdit->geometry(), QRect(104, 144, 49, 20));
    EXPECT_EQ(ui.MarginsGroup->geometry(), QRect(360, 136, 168, 177));
    EXPECT_EQ(ui.Phi8Edit->geometry(), QRect(282, 194, 81, 24));
}

TEST_F(Layout, CaptionsAndHints)
{
    // The outer spaces belong to the captions and are compared untrimmed: "< Назад " ends with one
    // and " Далее >" begins with one.
    const struct {
        QPushButton* button;
        QString caption;
        QString hint;
    } buttons[] = {
        {ui.PriorBtn, "< Назад ", "Возврат к предыдущему этапу"},
        {ui.NextBtn, " Далее >", "Переход к следующему этапу"},
        {ui.CancelBtn, "Отмена", "Отмена выполнения работы"},
        {ui.Button3, " Пояснение...", "Пояснение к картинке"},
        {ui.CoeffBtn, " Пояснение...", "Пояснение к вводу данных"},
        {ui.VarsBtn, " Пояснение...", "Пояснение к выполнению задания"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(WithoutMnemonic(b.button->text()), b.caption) << b.button->objectName().toStdString();
        EXPECT_EQ(b.button->toolTip(), b.hint) << b.button->objectName().toStdString();
    }
    // In a QDialog the default button is the one that Enter presses from a field that does not use
    // the key itself.
    EXPECT_TRUE(ui.NextBtn->isDefault());
}

TEST_F(Layout, FontsResolveToInstalledFamiliesAtTheirPixelSizes)
{
    const struct {
        QWidget* widget;
        int pixels;
        bool italic;
    } fonts[] = {
        {&dialog, 13, false},        {ui.N1Edit, 13, false},      {ui.IntroTitle, 19, true},
        {ui.WeightsTitle, 19, true}, {ui.SchemesTitle, 13, true}, {ui.NextBtn, 13, false},
        {ui.VarsBtn, 13, false},     {ui.Conn1Combo, 11, false},  {ui.VarPicture, 11, false},
    };
    for (const auto& f : fonts) {
        // QFontInfo describes the font that was really matched, while QFont would only repeat what
        // was asked for. A machine without the family therefore fails here with the name of the
        // substitute.
        const QFontInfo info(f.widget->font());
        EXPECT_EQ(info.family(), "Liberation Sans") << f.widget->objectName().toStdString();
        EXPECT_EQ(info.pixelSize(), f.pixels) << f.widget->objectName().toStdString();
        EXPECT_EQ(info.italic(), f.italic) << f.widget->objectName().toStdString();
    }
}

// The program creates the wizard at start-up but builds its pages only when it
// is first shown; what the student then sees is the same.
TEST(WizardPages, AreBuiltWhenTheWizardIsFirstShown)
{
    FakePlatform fake;
    // Made in the test, because the dialog has to be examined before anything asks for its pages.
    TEnterDlg dialog(fake.platform);
    EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty());
    // The size is already final while the dialog has no children, so building the pages later must
    // not change it.
    EXPECT_EQ(dialog.size(), QSize(549, 373));

    dialog.show();
    const auto* notebook = dialog.findChild<QStackedWidget*>(QStringLiteral("Notebook"));
    ASSERT_NE(notebook, nullptr);
    EXPECT_TRUE(notebook->isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выполнение работы"));
    const auto* packages = dialog.findChild<QComboBox*>(QStringLiteral("Pak1Combo"));
    ASSERT_NE(packages, nullptr);
    EXPECT_EQ(packages->count(), 8);
    // Two calls must give the same object. A form rebuilt on the second call would leave pointers
    // such as notebook and packages referring to the old widgets.
    EXPECT_EQ(&dialog.Form(), &dialog.Form());
    EXPECT_EQ(dialog.Form().Pak1Combo, packages);
}

TEST_F(Layout, ListsAreFilledFromTheTablesWithNothingChosen)
{
    EXPECT_EQ(Entries(*ui.Pak1Combo),
              QStringList({"2102", "2103", "2120", "4105", "4112", "5116", "5117", "5122"}));
    EXPECT_EQ(Entries(*ui.Type1Combo), QStringList({"Разъемная", "Книжная"}));
    const QStringList connectors = Entries(*ui.Conn1Combo);
    // Fatal, because front() and back() below are undefined on an empty list.
    ASSERT_EQ(connectors.size(), 9);
    EXPECT_EQ(connectors.front(), "ГРПМШ1-45");
    EXPECT_EQ(connectors.back(), "Каб. тканый");
    EXPECT_EQ(Entries(*ui.Cont1Combo), QStringList({"Колодка", "Конт. площ."}));
    // The only one of the five lists that starts without entries.
    EXPECT_EQ(ui.Nzv1Combo->count(), 0);
    for (QComboBox* list : {ui.Pak1Combo, ui.Nzv1Combo, ui.Type1Combo, ui.Conn1Combo, ui.Cont1Combo}) {
        // QComboBox selects its first entry by itself when an empty list is filled, so -1 holds
        // only if the choice is cleared after filling.
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
    }
    // Nine rows are as many as the connector list has entries, so it opens without scrolling.
    for (QComboBox* list : {ui.Type1Combo, ui.Conn1Combo, ui.Cont1Combo})
        EXPECT_EQ(list->maxVisibleItems(), 9);
}

TEST_F(Layout, FieldsStartWithTheirInitialTexts)
{
    EXPECT_EQ(ui.N1Edit->text(), "100");
    EXPECT_EQ(ui.Hpp1Edit->text(), "1");
    EXPECT_EQ(ui.rPlatesEdit->text(), "7");
    for (QLineEdit* weight : {ui.Phi1Edit, ui.Phi2Edit, ui.Phi3Edit, ui.Phi8Edit})
        EXPECT_EQ(weight->text(), "1");
    for (QLineEdit* empty : {ui.mIcEdit, ui.LxEdit, ui.LyEdit, ui.TxEdit, ui.TyEdit, ui.ConnMEdit, ui.ConnLEdit,
                             ui.ConnHEdit, ui.ConnBEdit, ui.ContMEdit, ui.ContHEdit, ui.ContBEdit, ui.X1Edit,
                             ui.Y1Edit, ui.Y2Edit})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
}

TEST_F(Layout, PageTextsKeepTheirLineBreaks)
{
    // Two newlines make three lines of text.
    EXPECT_EQ(ui.IntroText->text().count('\n'), 2);
    EXPECT_TRUE(ui.HelpAdviceText->text().contains("\"Пояснение\""));
    EXPECT_EQ(ui.ScrollText->text().count('\n'), 2);
    // The text quotes the caption that the next button bears on the last page, so the two have to
    // change together.
    EXPECT_EQ(ui.ReadyText->text(), "Для просмотра результатов нажмите кнопку \"Готово!\".");
}

TEST_F(Layout, EveryControlHasAnAccessibleNameAndEveryInputALabel)
{
    const QList<QWidget*> controls = Controls(dialog);
    // Keeps the loop below from passing on an empty or nearly empty collection. The tab order test
    // lists 34 controls: 28 inputs and 6 buttons.
    ASSERT_GE(controls.size(), 30);
    QList<QWidget*> labelled;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy())
            labelled << label->buddy();
    }
    for (QWidget* control : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        // Asks the accessibility interface and not accessibleName(), because Qt can also take the
        // name from a button's caption or from the buddy label.
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty()) << control->objectName().toStdString();
        // Buttons speak their own caption and need no label beside them.
        if (!qobject_cast<QAbstractButton*>(control)) {
            EXPECT_TRUE(labelled.contains(control)) << control->objectName().toStdString() << " has no label";
        }
    }
}

TEST_F(Layout, ControlsSharingALabelAreToldApartByTheirGroup)
{
    // The adjacent literals join into "по оси Y, мм (Размер ИС)": the label, then the group title
    // in brackets.
    EXPECT_EQ(ui.LyEdit->accessibleName(), "по оси Y, мм" " (" "Размер ИС" ")");
    EXPECT_EQ(ui.TyEdit->accessibleName(), "по оси Y, мм" " (" "Шаг установки ИС" ")");
    QStringList names;
    for (QWidget* control : Controls(dialog)) {
        // Buttons are left out since three of them share the caption " Пояснение...".
        if (!qobject_cast<QAbstractButton*>(control))
            names << control->accessibleName();
    }
    // removeDuplicates returns how many entries it dropped, so 0 means that all names differ. Two
    // inputs with no name at all would count as duplicates too.
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(" | ").toStdString();
}

TEST_F(Layout, TabOrderFollowsEachPage)
{
    // The order runs through the controls page by page, and the three buttons for moving and
    // cancelling come after the last page.
    const QList<QWidget*> expected = {
        ui.Button3,   ui.N1Edit,    ui.Pak1Combo,   ui.mIcEdit,   ui.Nzv1Combo,  ui.LxEdit,    ui.LyEdit,
        ui.TxEdit,    ui.TyEdit,    ui.Type1Combo,  ui.Hpp1Edit,  ui.rPlatesEdit, ui.Conn1Combo, ui.ConnMEdit,
        ui.ConnLEdit, ui.ConnHEdit, ui.ConnBEdit,   ui.Cont1Combo, ui.ContMEdit,  ui.ContHEdit,  ui.ContBEdit,
        ui.X1Edit,    ui.Y1Edit,    ui.Y2Edit,      ui.CoeffBtn,  ui.Phi1Edit,   ui.Phi2Edit,  ui.Phi3Edit,
        ui.Phi8Edit,  ui.VarsBtn,   ui.VarSpin,     ui.PriorBtn,  ui.NextBtn,    ui.CancelBtn,
    };
    QList<QWidget*> chain;
    QWidget* widget = ui.Button3;
    // The focus chain is a ring that starts and ends at Button3, so the condition has to be tested
    // after the first step; a plain while loop would stop at once.
    do {
        // The ring also passes through containers, labels and the inner field of the spin box,
        // which are skipped. Hidden widgets belong to it as well, so one walk covers the pages
        // that are not in front.
        if (expected.contains(widget))
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != ui.Button3);
    EXPECT_EQ(chain, expected);
}

// A screen reader announces a field by its label, and by the label's group too
// where the label alone could stand for another field; a button by its caption,
// with its hint as the tooltip.
TEST_F(Layout, EveryInputIsNamedByItsLabelAndEveryButtonShowsItsHint)
{
    QMap<QWidget*, QLabel*> labelOf;
    // Counts how many inputs a label text serves. "по оси Y, мм" stands beside both LyEdit and
    // TyEdit, so its count is above 1 and the group must be spoken too.
    QMap<QString, int> labelUses;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        labelOf[label->buddy()] = label;
        // Mnemonic marks and extra white space are removed first; otherwise two labels that sound
        // alike could be counted as different.
        ++labelUses[WithoutMnemonic(label->text()).simplified()];
    }
    for (QWidget* control : Controls(dialog)) {
        const std::string name = control->objectName().toStdString();
        const QString announced = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(announced.simplified().toStdString(), WithoutMnemonic(button->text()).simplified().toStdString()) << name;
            EXPECT_FALSE(button->toolTip().isEmpty()) << name << " has no hint";
            continue;
        }
        // Must stop the test here: labelOf[control] would insert a null pointer for a missing key,
        // and the next line would follow it.
        ASSERT_TRUE(labelOf.contains(control)) << name;
        const QString label = WithoutMnemonic(labelOf[control]->text()).simplified();
        const auto* group = qobject_cast<QGroupBox*>(control->parentWidget());
        // Stays empty when the input does not sit directly in a group box. A shared label then
        // fails the check below, since nothing tells the input apart.
        const QString withGroup = group ? label + " (" + group->title() + ")" : QString();
        // A shared label requires the group in the name; a label used once may be announced with
        // or without it.
        if (labelUses[label] > 1)
            EXPECT_EQ(announced.toStdString(), withGroup.toStdString()) << name << ": its label is shared";
        else
            EXPECT_TRUE(announced == label || announced == withGroup) << name << ": " << announced.toStdString();
    }
}
