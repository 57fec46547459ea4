// What a screen reader is told about the wizard: each page's content as a
// group named for its step, the step said when the focus stays on a button,
// the lists' choices, and the sketch in words.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QTest>

#include "accessibility/AccessibleFactory.h"
#include "accessibility/Announcements.h"
#include "tests/wizard/WizardTestSupport.h"
#include "wizard/Sketch.h"
#include "wizard/WizardReading.h"

namespace {

// Each test drives the wizard's dialog with the helpers of WizardTest, then reads the accessible
// interfaces, the descriptions or the last announcement. InstallAccessibility comes once before
// them, so that the interfaces are made with it in place.
class WizardReading : public WizardTest {
protected:
    static void SetUpTestSuite() { InstallAccessibility(); }

    // The base SetUp has to come first, since the window is waited for afterwards. If the window
    // does not become active, the failed ASSERT makes gtest skip the test body.
    void SetUp() override
    {
        WizardTest::SetUp();
        // The focus checks need the keyboard in the wizard.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The frames of a page below its title strip.
    QList<QFrame*> Panels(int page)
    {
        QList<QFrame*> panels;
        // Frames nested deeper are left out; only those lying directly on the page stand for its
        // content.
        for (QFrame* frame : ui.Notebook->widget(page)->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            // findChildren also returns classes derived from QFrame, QLabel among them. Comparing
            // the class name keeps plain frames only.
            if (qstrcmp(frame->metaObject()->className(), "QFrame") == 0)
                panels << frame;
        }
        return panels;
    }
};

struct TPageCase {
    int page;
    const char* group;
};

const TPageCase kPages[] = {
    {0, "Начальная информация"}, {1, "Чертеж компоновок"},    {2, "Данные блоков 1"},
    {3, "Данные блоков 2"},      {4, "Весовые коэффициенты"}, {5, "Перебор компоновок"},
    {6, "Конечная информация"},
};

TEST_F(WizardReading, EachPagesContentIsAGroupNamedForItsStep)
{
    for (const TPageCase& c : kPages) {
        SCOPED_TRACE(c.group);
        const QList<QFrame*> panels = Panels(c.page);
        // A page without panels would otherwise pass, as the loop would have nothing to check.
        ASSERT_FALSE(panels.isEmpty());
        for (QFrame* panel : panels) {
            QAccessibleInterface* group = QAccessible::queryAccessibleInterface(panel);
            EXPECT_EQ(group->role(), QAccessible::Grouping) << "not a window's frame";
            EXPECT_EQ(group->text(QAccessible::Name), QString::fromUtf8(c.group));
        }
    }
    // The stack of pages is a group with no name, passed over, not a layered pane.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.Notebook)->role(), QAccessible::Grouping);
}

TEST_F(WizardReading, APageReachedWithTheFocusOnAButtonIsSaid)
{
    // The focus is put on the button before the step, because the page is announced when the focus
    // stays there.
    ui.NextBtn->setFocus();
    Next();
    QApplication::processEvents();
    EXPECT_TRUE(ui.NextBtn->hasFocus());
    EXPECT_EQ(LastAnnouncement(dialog), QStringLiteral("Чертеж компоновок. Возможные варианты компоновки блоков"));
    // The text is built from the page asked for, not from the one on show: the dialog is still on
    // its second page here.
    EXPECT_EQ(PageAnnouncement(ui, kWeightsPage), QStringLiteral("Весовые коэффициенты. Ввод исходных данных"));
    // The closing page has no input: its texts are said as well.
    const QString closing = PageAnnouncement(ui, kClosingPage);
    EXPECT_TRUE(closing.startsWith(QStringLiteral("Конечная информация. Заключительная информация. "
                                                  "Все необходимые расчеты произведены. Результаты расчетов")))
        << closing.toStdString();
    EXPECT_TRUE(closing.contains(QStringLiteral("или линейками прокрутки самой таблицы."))) << closing.toStdString();
}

TEST_F(WizardReading, APageWhoseFirstFieldTakesTheFocusIsNotSaidOverIt)
{
    StepForwardTo(kIcDataPage);
    QApplication::processEvents();
    EXPECT_TRUE(ui.N1Edit->hasFocus());
    // Compares with the very text that would have been said for this page, so other announcements
    // may still come.
    EXPECT_NE(LastAnnouncement(dialog), PageAnnouncement(ui, kIcDataPage));
}

TEST_F(WizardReading, ListsTellTheirChoiceAndThePinsAreSaidWhenThePackageChangesThem)
{
    StepForwardTo(kIcDataPage);
    const auto value = [](QComboBox* list) { return QAccessible::queryAccessibleInterface(list)->text(QAccessible::Value); };
    EXPECT_EQ(value(ui.Pak1Combo), QString()) << "no choice yet";
    ui.Pak1Combo->setFocus();
    // Only the package is chosen. The pin list goes to 8 without the test touching it, which is
    // why the change has to be told through the package list.
    Choose(*ui.Pak1Combo, QStringLiteral("2102"));
    EXPECT_EQ(value(ui.Pak1Combo), QStringLiteral("2102"));
    EXPECT_EQ(value(ui.Nzv1Combo), QStringLiteral("8"));
    // The expected text is put together from the pin list's own name, so a new label needs no
    // change here. simplified() trims the name and folds runs of white space.
    const QString pins = ui.Nzv1Combo->accessibleName().simplified() + QStringLiteral(": 8");
    EXPECT_EQ(ui.Pak1Combo->accessibleDescription(), pins) << "said whenever the package list is reached";
    EXPECT_EQ(LastAnnouncement(dialog), QStringLiteral("2102; ") + pins);
    ui.Nzv1Combo->setFocus();
    // With the focus on the pin list its new choice is said alone, without the package or a label
    // in front.
    ui.Nzv1Combo->setCurrentIndex(1);
    EXPECT_EQ(LastAnnouncement(dialog), ui.Nzv1Combo->itemText(1)) << "the new choice under the arrow keys";
}

TEST_F(WizardReading, TheSketchIsDescribedInStepWithTheVariantNumber)
{
    // The IC data and then the block data are typed on the way, since the variants page shows what
    // is computed from them.
    StepForwardTo(kIcDataPage);
    TypeIcData();
    StepForwardTo(kBlockDataPage);
    TypeBlockData();
    StepForwardTo(kVariantsPage);
    QApplication::processEvents();
    // Variant 2 is selected further down, so fewer than two variants would make the later checks
    // meaningless.
    ASSERT_GE(VariantCount, 2);
    // Builds the expected description from SketchLines: three lines joined by line breaks, the
    // form used for the picture, the spin box and the announcement alike.
    const auto lines = [](int variant) {
        const std::array<QString, 3> sketch = SketchLines(variant);
        return sketch[0] + u'\n' + sketch[1] + u'\n' + sketch[2];
    };
    EXPECT_EQ(ui.VarPicture->accessibleDescription(), lines(1));
    EXPECT_EQ(ui.VarSpin->accessibleDescription(), lines(1));
    EXPECT_FALSE(ui.VarPicture->accessibleName().isEmpty());
    // The focus goes to the spin box before its value changes, as for a user who steps through the
    // variants there.
    ui.VarSpin->setFocus();
    ui.VarSpin->setValue(2);
    EXPECT_EQ(ui.VarPicture->accessibleDescription(), lines(2));
    EXPECT_EQ(ui.VarSpin->accessibleDescription(), lines(2));
    EXPECT_EQ(LastAnnouncement(dialog), lines(2)) << "each step says the sketch";
}

} // namespace
