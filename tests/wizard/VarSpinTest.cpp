// The variant number field on the page of variants.
#include <QLineEdit>
#include <QTest>

#include "WizardTestSupport.h"

// Sends keys to the variant number field and checks its value, its visible text and SketchVariant,
// the global that follows the value. EnterVariantsPage skips the whole enumeration by writing the
// count into the store and then entering the page, which sets the bounds and returns to variant 1.
// The count must be written before the page is entered, because the upper bound is taken from it
// at that moment. Value and text are checked separately, since while typing the text may stand for
// a number outside the bounds.
class VarSpinField : public WizardTest {
protected:
    // The page of variants entered with this many variants in the store.
    void EnterVariantsPage(int32_t count)
    {
        VariantCount = count;
        ui.Notebook->setCurrentIndex(kVariantsPage);
        dialog.EnterPage(kVariantsPage);
    }
    void Type(const QString& key)
    {
        // With everything selected, the first key replaces the old number and is not added to it.
        ui.VarSpin->selectAll();
        TypeKeys(ui.VarSpin, key);
    }
    // Read from the inner line edit, because it may show "20" while the value is already held at
    // 13.
    QString ShownText() const { return ui.VarSpin->findChild<QLineEdit*>()->text(); }
};

TEST_F(VarSpinField, ArrowsRunFromOneToTheVariantCountAndStopThere)
{
    EnterVariantsPage(3);
    QList<int> seen;
    // One press more than needed to reach the bound shows that the field stays at 3 and does not
    // wrap round to 1.
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(ui.VarSpin, Qt::Key_Up);
        seen << ui.VarSpin->value();
    }
    EXPECT_EQ(seen, QList<int>({2, 3, 3, 3}));
    EXPECT_EQ(SketchVariant, 3);
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(ui.VarSpin, Qt::Key_Down);
    EXPECT_EQ(ui.VarSpin->value(), 1);
    EXPECT_EQ(SketchVariant, 1);
}

TEST_F(VarSpinField, ASingleVariantKeepsTheFieldAtOne)
{
    EnterVariantsPage(1);
    QTest::keyClick(ui.VarSpin, Qt::Key_Up);
    EXPECT_EQ(ui.VarSpin->value(), 1);
    QTest::keyClick(ui.VarSpin, Qt::Key_Down);
    EXPECT_EQ(ui.VarSpin->value(), 1);
    EXPECT_EQ(SketchVariant, 1);
}

TEST_F(VarSpinField, EnteringThePageStartsAtTheFirstVariantWithTheNewBound)
{
    EnterVariantsPage(3);
    // Leaves the field above the next bound of 2, so the second entry has both to lower the
    // maximum and to go back to 1.
    ui.VarSpin->setValue(3);
    EnterVariantsPage(2);
    EXPECT_EQ(ui.VarSpin->value(), 1);
    EXPECT_EQ(ui.VarSpin->minimum(), 1);
    EXPECT_EQ(ui.VarSpin->maximum(), 2);
    EXPECT_EQ(SketchVariant, 1);
}

struct TypedCase {
    const char* name;
    const char* key;
    int value;
};

class TypedVariant : public VarSpinField, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedVariant, IsKeptWithinTheBounds)
{
    EnterVariantsPage(3);
    // Starting from 2, a value no case expects, so each result must come from the key typed.
    ui.VarSpin->setValue(2);
    Type(GetParam().key);
    EXPECT_EQ(ui.VarSpin->value(), GetParam().value);
    EXPECT_EQ(SketchVariant, GetParam().value);
    // Until now the typed character may still be shown; interpretText() makes the field replace it
    // with the value.
    ui.VarSpin->interpretText();
    EXPECT_EQ(ShownText(), QString::number(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(OneCharacter, TypedVariant,
                         ::testing::Values(TypedCase{"WithinBounds", "3", 3}, TypedCase{"AboveTheBound", "9", 3},
                                           TypedCase{"BelowTheBound", "0", 1}, TypedCase{"LoneSign", "-", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds text and value apart: with 13 variants, "20" stays visible but counts as 13.
struct TypedDigitsCase {
    const char* name;
    int32_t count;
    const char* keys;
    const char* shown;
    int value;
    friend void PrintTo(const TypedDigitsCase& c, std::ostream* os) { *os << c.name; }
};

class TypedDigits : public VarSpinField, public ::testing::WithParamInterface<TypedDigitsCase> {};

// As many characters as the variant count has digits; beyond them a key is refused.
TEST_P(TypedDigits, AsManyAsTheVariantCountHas)
{
    const TypedDigitsCase& c = GetParam();
    EnterVariantsPage(c.count);
    Type(c.keys);
    EXPECT_EQ(ShownText(), c.shown);
    EXPECT_EQ(ui.VarSpin->value(), c.value);
    EXPECT_EQ(SketchVariant, c.value);
}

// In "135" the third key is refused and 13 remains. With 9 variants one character is allowed, so
// "12" leaves 1. A sign uses up a place too: "+5" fills both places of a two-digit count.
INSTANTIATE_TEST_SUITE_P(
    Counts, TypedDigits,
    ::testing::Values(TypedDigitsCase{"TwoDigitVariant", 13, "12", "12", 12},
                      TypedDigitsCase{"LastOfThirteen", 13, "13", "13", 13},
                      TypedDigitsCase{"AboveTheBoundIsTheBound", 13, "20", "20", 13},
                      TypedDigitsCase{"ThirdDigitRefused", 13, "135", "13", 13},
                      TypedDigitsCase{"SecondDigitRefusedBelowTen", 9, "12", "1", 1},
                      TypedDigitsCase{"SignThenDigit", 13, "+5", "+5", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VarSpinField, OnlyDigitsAndASignAreTaken)
{
    EnterVariantsPage(13);
    Type("1");
    for (const QString refused : {"a", "\u0663", " "}) {
        TypeKeys(ui.VarSpin, refused);
        EXPECT_EQ(ShownText(), "1") << "only a digit or a sign is taken: " << refused.toStdString();
    }
}

TEST_F(VarSpinField, TwoDigitVariantsAreReachedWithTheArrowsAndShownWhole)
{
    EnterVariantsPage(13);
    // The field starts at 1, so 12 presses reach 13.
    for (int press = 0; press < 12; ++press)
        QTest::keyClick(ui.VarSpin, Qt::Key_Up);
    EXPECT_EQ(ui.VarSpin->value(), 13);
    EXPECT_EQ(ShownText(), "13");
    EXPECT_EQ(SketchVariant, 13);
}
