// The help's style sheet on the palette's page: colours chosen with their
// backgrounds, the light page's colours as they were.
#include <QColor>
#include <QString>
#include <gtest/gtest.h>

#include "help/HelpStyle.h"

namespace {

// Holds the cases the tests tell apart: a rule without colours, one with a text colour, and two
// with only a background, the last of them lacking its final semicolon.
const QString Sheet = QStringLiteral("body { font-size: 11pt; }\n"
                                     "h1 { font-size: 16pt; color: #1f3a68; }\n"
                                     "p.formula { background-color: #eef2f8; margin-left: 16px; }\n"
                                     "p.last { background-color: #fff7dd }\n");

TEST(HelpStyle, OnALightPageTheColoursStayAndEachBackgroundGetsItsText)
{
    const QString sheet = StyleSheetOnPalette(Sheet, Qt::white, Qt::black, Qt::blue);
    EXPECT_TRUE(sheet.contains(QStringLiteral("h1 { font-size: 16pt; color: #1f3a68; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("body { font-size: 11pt; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("background-color: #eef2f8; margin-left: 16px; color: #000000; }")));
    // The added colour needs a semicolon put before it here, or it would run into the background's
    // value.
    EXPECT_TRUE(sheet.contains(QStringLiteral("background-color: #fff7dd ; color: #000000; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("a { color: #0000ff; }")));
}

TEST(HelpStyle, OnADarkPageTheLightBackgroundsKeepDarkTextAndTheHeadingsLighten)
{
    const QColor page(27, 30, 32);
    const QColor text(252, 252, 252);
    const QString sheet = StyleSheetOnPalette(Sheet, page, text, QColor(29, 153, 243));
    // Dark blue is hard to read on this page; the test leaves open which colour replaces it.
    EXPECT_FALSE(sheet.contains(QStringLiteral("#1f3a68")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("background-color: #eef2f8; margin-left: 16px; color: #")));
    // 252 is fc in hexadecimal, so this is the page's own text colour, which must not be the one
    // added to the light backgrounds.
    EXPECT_FALSE(sheet.contains(QStringLiteral("color: #fcfcfc"))) << "light text on a light background";
    EXPECT_TRUE(sheet.contains(QStringLiteral("a { color: #1d99f3; }"))) << "a link colour that reads already";
}

} // namespace
