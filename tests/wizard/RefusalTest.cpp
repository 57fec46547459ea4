// What leaving a data page forward refuses beyond unreadable texts, which
// message it shows, and where it puts the keyboard focus so that the student
// can mend at once: on the first field or list at fault in the page's order,
// with a field's text selected. Each case starts from the worked example.
#include <QComboBox>
#include <QLineEdit>

#include <ostream>
#include <utility>
#include <vector>

#include "WizardTestSupport.h"
#include "WorkedExample.h"

namespace {

// Plays a table of inputs against the wizard's data pages. Each case types the worked example,
// lays its own texts and cleared lists over it, walks to the page under test and presses forward.
// The outcome is then read from the message boxes recorded in the fake, from the current page and
// from the control that holds the focus. The enumerator of a case settles more than the text:
// through Message() it gives the expected box, and in the test body it also decides the expected
// landing page, so a new kind of answer has to be handled in both places.
enum class TAnswer { Accepted, General, Spacing, NoVariant, ArithmeticError };

struct RefusalCase {
    const char* name;
    // Also the base of the expected result: an accepted case must land on page + 1. Pages before
    // this one are left with the case's texts already in place, so those texts have to pass there,
    // as N1Edit "100000" does on page 2 in a page 4 case.
    int page; // the page left forward
    // Texts typed over the worked example, by field.
    std::vector<std::pair<const char*, const char*>> typed;
    // Lists left without a choice.
    std::vector<const char*> unchosen;
    TAnswer answer;
    // The control with the focus afterwards.
    const char* focused;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase. It makes failures print the case name and not a dump of the object's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// The result is compared with the shown text character for character, so doubled spaces, spelling
// and the order "\n\r" must match what the wizard shows. Accepted yields an empty string, which
// the test does not use because it returns before that comparison.
QString Message(TAnswer answer)
{
    switch (answer) {
    case TAnswer::General:
        return QStringLiteral("Проверьте, пожалуста, правильность введенных данных.");
    case TAnswer::Spacing:
        return QStringLiteral("Для обеспечения в блоке режима естественной\n\rконвекции  "
                              "расстояние  между  ФЯ выбирается\n\rболее 6..8 мм. ");
    case TAnswer::NoVariant:
        return QStringLiteral("Для блока не найдено вариантов!\nНеобходимо изменить исходные данные.");
    case TAnswer::ArithmeticError:
        // Taken from the exception itself, so this text needs no second copy here.
        return QString::fromUtf8(EArithmeticError(EArithmeticError::Kind::IntRange).what());
    case TAnswer::Accepted:
        break;
    }
    return {};
}

class Refusal : public WizardTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ShowsItsMessageAndFocusesTheFirstFaultInThePagesOrder)
{
    const RefusalCase& c = GetParam();
    // The complete worked example goes in first; the loops below replace single entries. In the
    // reverse order the example would overwrite the fault being tested.
    TypeIcData();
    TypeBlockData();
    TypeWeights(ui);
    for (const auto& [field, text] : c.typed) {
        // Controls are looked up by object name, so the names in the table must equal those in the
        // form. The check stops the case before a misspelt name leads to a null dereference.
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        // The texts are UTF-8, as one of them is a Russian word; the field names are plain ASCII.
        edit->setText(QString::fromUtf8(text));
    }
    // Index -1 leaves a combo box with no current item.
    for (const char* list : c.unchosen)
        dialog.findChild<QComboBox*>(QString::fromLatin1(list))->setCurrentIndex(-1);
    StepForwardTo(c.page);
    // Pressed with the mouse, the forward button has the focus.
    ui.NextBtn->setFocus();
    Next();

    // An accepted case checks only the page and the absence of boxes. It returns here, so its
    // empty focused entry is not compared with anything.
    if (c.answer == TAnswer::Accepted) {
        EXPECT_EQ(Page(), c.page + 1) << fake.boxes.LastText().toStdString();
        EXPECT_TRUE(fake.boxes.shown.empty());
        return;
    }
    // Comparing the whole list also fails when a second box follows the first.
    EXPECT_EQ(Errors(), QStringList{Message(c.answer)});
    // A lack of variants shows only after the weights are accepted, yet the wizard goes back to
    // the page with the IC count; the other refusals stay where they arose.
    EXPECT_EQ(Page(), c.answer == TAnswer::NoVariant ? kIcDataPage : c.page);
    // QWidget::focusWidget() reports the child that last received setFocus(), so the check does
    // not depend on the window being active.
    QWidget* focused = dialog.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName().toStdString(), c.focused);
    // The cast gives null for a combo box or a button, so the selection is checked only where the
    // focus is on a text field.
    if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && c.answer != TAnswer::ArithmeticError) {
        EXPECT_EQ(edit->selectedText(), edit->text()) << "typing replaces the text";
    }
}

// Pairs of faults pin the order. LyEdit and mIcEdit both at "-1" focus mIcEdit, whichever was
// typed first. With spacing "5" and thickness "-1" the spacing message wins, but the focus goes to
// Hpp1Edit, which stands earlier on the page. "-0" passes wherever zero does, since minus zero is
// not less than zero. The names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, Refusal,
    ::testing::Values(
        // Page 2, "Данные блоков 1".
        RefusalCase{"negative_ic_mass", 2, {{"mIcEdit", "-1.1"}}, {}, TAnswer::General, "mIcEdit"},
        RefusalCase{"negative_ic_size_x", 2, {{"LxEdit", "-19,5"}}, {}, TAnswer::General, "LxEdit"},
        RefusalCase{"negative_ic_size_y", 2, {{"LyEdit", "-1e-3"}}, {}, TAnswer::General, "LyEdit"},
        RefusalCase{"zero_mass_and_minus_zero_size", 2, {{"mIcEdit", "0"}, {"LyEdit", "-0"}}, {}, TAnswer::Accepted, ""},
        RefusalCase{"unreadable_count", 2, {{"N1Edit", "сто"}}, {}, TAnswer::General, "N1Edit"},
        RefusalCase{"no_ic", 2, {{"N1Edit", "0"}}, {}, TAnswer::General, "N1Edit"},
        RefusalCase{"zero_pitch", 2, {{"TyEdit", "0"}}, {}, TAnswer::General, "TyEdit"},
        RefusalCase{"the_first_of_two_negatives", 2, {{"LyEdit", "-1"}, {"mIcEdit", "-1"}}, {}, TAnswer::General,
                    "mIcEdit"},
        RefusalCase{"a_negative_before_an_unreadable", 2, {{"LxEdit", "-1"}, {"TxEdit", "x"}}, {}, TAnswer::General,
                    "LxEdit"},
        RefusalCase{"no_package_comes_before_the_mass", 2, {{"mIcEdit", "-1"}}, {"Pak1Combo"}, TAnswer::General,
                    "Pak1Combo"},
        // Page 3, "Данные блоков 2".
        RefusalCase{"negative_thickness", 3, {{"Hpp1Edit", "-1"}}, {}, TAnswer::General, "Hpp1Edit"},
        RefusalCase{"negative_margin_x1", 3, {{"X1Edit", "-5"}}, {}, TAnswer::General, "X1Edit"},
        RefusalCase{"negative_connector_mass", 3, {{"ConnMEdit", "-41"}}, {}, TAnswer::General, "ConnMEdit"},
        RefusalCase{"negative_connector_length", 3, {{"ConnLEdit", "-102"}}, {}, TAnswer::General, "ConnLEdit"},
        RefusalCase{"negative_connector_height", 3, {{"ConnHEdit", "-9"}}, {}, TAnswer::General, "ConnHEdit"},
        RefusalCase{"negative_connector_width", 3, {{"ConnBEdit", "-22.5"}}, {}, TAnswer::General, "ConnBEdit"},
        RefusalCase{"negative_control_mass", 3, {{"ContMEdit", "-10"}}, {}, TAnswer::General, "ContMEdit"},
        RefusalCase{"negative_control_height", 3, {{"ContHEdit", "-13"}}, {}, TAnswer::General, "ContHEdit"},
        RefusalCase{"negative_control_width", 3, {{"ContBEdit", "-12.5"}}, {}, TAnswer::General, "ContBEdit"},
        RefusalCase{"zero_thickness_and_margin", 3, {{"Hpp1Edit", "0"}, {"X1Edit", "-0"}}, {}, TAnswer::Accepted, ""},
        RefusalCase{"spacing_too_small", 3, {{"rPlatesEdit", "5,9"}}, {}, TAnswer::Spacing, "rPlatesEdit"},
        RefusalCase{"the_spacing_message_keeps_its_precedence", 3, {{"rPlatesEdit", "5"}, {"Hpp1Edit", "-1"}}, {},
                    TAnswer::Spacing, "Hpp1Edit"},
        RefusalCase{"a_spacing_read_before_an_unreadable_margin", 3, {{"rPlatesEdit", "5"}, {"X1Edit", "x"}}, {},
                    TAnswer::Spacing, "rPlatesEdit"},
        RefusalCase{"an_unreadable_thickness_on_the_first_visit", 3, {{"Hpp1Edit", "x"}}, {}, TAnswer::General,
                    "Hpp1Edit"},
        RefusalCase{"no_construction_comes_first", 3, {{"X1Edit", "-1"}}, {"Type1Combo"}, TAnswer::General,
                    "Type1Combo"},
        RefusalCase{"the_margin_stands_last_on_the_page", 3, {{"X1Edit", "-1"}, {"ContBEdit", "-1"}}, {},
                    TAnswer::General, "ContBEdit"},
        // Page 4, the weights.
        RefusalCase{"negative_weight", 4, {{"Phi2Edit", "-1"}}, {}, TAnswer::General, "Phi2Edit"},
        RefusalCase{"unreadable_weight", 4, {{"Phi3Edit", "x"}, {"Phi8Edit", "-1"}}, {}, TAnswer::General, "Phi3Edit"},
        RefusalCase{"zero_weights", 4, {{"Phi1Edit", "0"}, {"Phi2Edit", "0"}, {"Phi3Edit", "-0"}, {"Phi8Edit", "0"}},
                    {}, TAnswer::Accepted, ""},
        RefusalCase{"no_variant_lands_on_the_count", 4, {{"N1Edit", "100000"}}, {}, TAnswer::NoVariant, "N1Edit"},
        RefusalCase{"an_arithmetic_error_leaves_the_focus", 4, {{"TxEdit", "1e-30"}}, {}, TAnswer::ArithmeticError,
                    "NextBtn"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
