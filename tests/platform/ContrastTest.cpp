// WCAG 2's contrast ratio and the choice of a legible text colour.
#include <QColor>
#include <gtest/gtest.h>

#include "platform/Contrast.h"

namespace {

// The ratio is compared within 0.01, so the figures are given to two decimals. By WCAG's formula
// (L1 + 0.05) / (L2 + 0.05), with L1 the lighter luminance, black on white gives 1.05 / 0.05 = 21,
// and a colour on itself gives 1, the lowest value possible.
struct RatioCase {
    const char* name;
    QColor a, b;
    double ratio;
};

class ContrastRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTest, IsWcagsFigureWhicheverColourComesFirst)
{
    const RatioCase& c = GetParam();
    // Both orders are checked because the lighter colour has to go on top of the fraction
    // whichever argument it is; without that, swapping black and white would give 1/21.
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContrastRatioTest,
    ::testing::Values(RatioCase{"black_on_white", Qt::black, Qt::white, 21.0},
                      RatioCase{"same_colour", QColor(0x1f, 0x3a, 0x68), QColor(0x1f, 0x3a, 0x68), 1.0},
                      RatioCase{"grey_777_on_white", QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
                      RatioCase{"blue_on_white", Qt::blue, Qt::white, 8.59},
                      RatioCase{"breeze_text_on_white", QColor(252, 252, 252), Qt::white, 1.03}),
    [](const auto& info) { return std::string(info.param.name); });

struct LegibleCase {
    const char* name;
    QColor background, preferred;
    // True when the preferred colour is legible already and must come back unchanged; false when
    // it has to be moved.
    bool kept;
};

class LegibleOnTest : public ::testing::TestWithParam<LegibleCase> {};

TEST_P(LegibleOnTest, KeepsALegibleColourAndMovesAnIllegibleOneJustFarEnough)
{
    const LegibleCase& c = GetParam();
    const QColor chosen = LegibleOn(c.background, c.preferred);
    EXPECT_GE(ContrastRatio(chosen, c.background), LegibleContrast);
    if (c.kept) {
        EXPECT_EQ(chosen, c.preferred);
    } else {
        // The upper bound catches a choice that falls back to plain black or white: that would
        // pass the check above but lose the preferred colour.
        EXPECT_LT(ContrastRatio(chosen, c.background), LegibleContrast + 1.5) << "no further than needed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LegibleOnTest,
    ::testing::Values(LegibleCase{"black_on_white", Qt::white, Qt::black, true},
                      LegibleCase{"dark_red_on_light_button", QColor(0xef, 0xef, 0xef), QColor(142, 0, 0), true},
                      LegibleCase{"dark_red_on_dark_button", QColor(49, 54, 59), QColor(142, 0, 0), false},
                      LegibleCase{"blue_on_dark_grey", QColor(42, 46, 50), Qt::blue, false},
                      LegibleCase{"light_text_on_white", Qt::white, QColor(252, 252, 252), false},
                      LegibleCase{"heading_on_dark_page", QColor(27, 30, 32), QColor(0x1f, 0x3a, 0x68), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A dark red made legible on a dark button is still a red: lighter, not grey.
TEST(LegibleOn, KeepsTheHue)
{
    const QColor chosen = LegibleOn(QColor(49, 54, 59), QColor(142, 0, 0));
    EXPECT_GT(chosen.red(), chosen.green() + 40);
    // The preferred red has equal green and blue, so a shift in lightness alone keeps them equal;
    // a difference would mean a drift towards another hue.
    EXPECT_EQ(chosen.green(), chosen.blue());
}

} // namespace
