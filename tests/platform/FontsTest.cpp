#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "platform/Fonts.h"

namespace {

struct TFontCase {
    const char16_t* windowsFamily;
    const char* installedFamily;
    bool fixedPitch;
};

class DesignFontMapping : public ::testing::TestWithParam<TFontCase> {};

} // namespace

// The Cyrillic Windows names are unknown to fontconfig; without the mapping
// "Courier New Cyr" would come out proportional.
TEST_P(DesignFontMapping, ResolvesToTheInstalledFamilyAtThePixelSize)
{
    const TFontCase& c = GetParam();
    const QFont font = DesignFont(c.windowsFamily, 13);
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), QString::fromLatin1(c.installedFamily));
    EXPECT_EQ(resolved.fixedPitch(), c.fixedPitch);
    EXPECT_EQ(resolved.pixelSize(), 13);
}

INSTANTIATE_TEST_SUITE_P(WindowsFamilies, DesignFontMapping,
                         ::testing::Values(TFontCase{u"System", "Liberation Sans", false},
                                           TFontCase{u"MS Sans Serif", "Liberation Sans", false},
                                           TFontCase{u"Arial Cyr", "Liberation Sans", false},
                                           TFontCase{u"arial cyr", "Liberation Sans", false},
                                           TFontCase{u"Courier New", "Liberation Mono", true},
                                           TFontCase{u"Courier New Cyr", "Liberation Mono", true}));

TEST(DesignFonts, DefaultFontOfUnnamedControlsIsTheProportionalFamily)
{
    // The test main has installed the design fonts, as the program's main does.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}
