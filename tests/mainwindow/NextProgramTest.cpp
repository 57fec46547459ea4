// The links to the next laboratory program, without a window.
#include <gtest/gtest.h>

#include "mainwindow/NextProgram.h"

// All three texts are UTF-8 bytes; the test decodes directory and setting with fromUtf8 before it
// compares them.
struct HelpPathCase {
    const char* name;
    const char* directory;
    const char* setting;
};

// Named in test listings by its case name.
void PrintTo(const HelpPathCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelpFileSettingTest : public ::testing::TestWithParam<HelpPathCase> {};

// A slash is added only where the directory ends without a separator, and a closing backslash
// counts as one: "C:\LR\" gets no slash, and "/" gives "/orvelt.hlp>second", not two slashes.
TEST_P(HelpFileSettingTest, PutsExactlyOneSeparatorBeforeTheFile)
{
    EXPECT_EQ(HelpFileSetting(QString::fromUtf8(GetParam().directory)), QString::fromUtf8(GetParam().setting));
}

INSTANTIATE_TEST_SUITE_P(
    Directories, HelpFileSettingTest,
    ::testing::Values(HelpPathCase{"no_separator", "/opt/lr1/bin", "/opt/lr1/bin/orvelt.hlp>second"},
                      HelpPathCase{"trailing_slash", "/opt/lr1/bin/", "/opt/lr1/bin/orvelt.hlp>second"},
                      HelpPathCase{"trailing_backslash", "C:\\LR\\", "C:\\LR\\orvelt.hlp>second"},
                      HelpPathCase{"root", "/", "/orvelt.hlp>second"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandOffText, EveryFieldIsFollowedByOneUnderscoreAndNothingElse)
{
    // Five fields give five underscores, the last one closing the text.
    EXPECT_EQ(HandOffText({"100", "1", "1", "1", "1"}), QStringLiteral("100_1_1_1_1_"));
    // The decimal comma passes through unchanged. Below, the empty second field still writes its
    // underscore, hence the two in a row after " 7".
    EXPECT_EQ(HandOffText({"64", "0,5", "1", "1", "1"}), QStringLiteral("64_0,5_1_1_1_"));
    // Texts are taken as typed, blanks and all.
    EXPECT_EQ(HandOffText({" 7", "", "2.5", "1", "1 "}), QStringLiteral(" 7__2.5_1_1 _"));
}
