// The rules that keep windows on their screen and message boxes within its
// height, without a window.
#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ScreenFit.h"

namespace {

// Checks two functions on tables of cases: FitFrameInto places a window's frame inside an
// available area, and CutToLines shortens a text to a number of lines. Each case carries its
// input, what is expected of it, and a name that becomes the test's suffix. Frames are compared
// with literal rectangles, while the text test measures its own lines to get the wrap width, so no
// pixel width stands in the table.
struct FitCase {
    const char* name;
    QRect frame;
    QRect fitted;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FitFrame : public ::testing::TestWithParam<FitCase> {};

// The available area of a 1024×768 screen with a panel of 32 pixels at the top.
const QRect kAvailable(0, 32, 1024, 736);

TEST_P(FitFrame, StaysWithinTheAvailableArea)
{
    EXPECT_EQ(FitFrameInto(GetParam().frame, kAvailable), GetParam().fitted);
}

// The area ends at x 1024 and y 768, so a frame 400 by 300 can start no further right than 624 and
// no lower than 468. A side longer than the area's is cut to it.
INSTANTIATE_TEST_SUITE_P(
    Frames, FitFrame,
    ::testing::Values(FitCase{"inside_unchanged", {100, 100, 500, 400}, {100, 100, 500, 400}},
                      FitCase{"too_high_shrinks_and_rises", {62, 40, 908, 794}, {62, 32, 908, 736}},
                      FitCase{"too_wide_and_high_fills", {0, 0, 1500, 1200}, {0, 32, 1024, 736}},
                      FitCase{"below_the_bottom_moves_up", {100, 600, 400, 300}, {100, 468, 400, 300}},
                      FitCase{"under_the_panel_moves_down", {100, 0, 400, 300}, {100, 32, 400, 300}},
                      FitCase{"on_another_screen_comes_here", {2000, 900, 400, 300}, {624, 468, 400, 300}},
                      FitCase{"left_of_the_screen_moves_right", {-50, 100, 400, 300}, {0, 100, 400, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

QString Lines(int count, const QString& line = QStringLiteral("/usr/local/bin"))
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1 %2").arg(line).arg(i);
    return lines.join(QLatin1Char('\n'));
}

struct CutCase {
    const char* name;
    QString text;
    int maxLines;
    // Lines of the text kept; -1: the text is left whole.
    int kept;
    // Into how many lines the box wraps each of the text's lines.
    int wraps = 1;
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class CutMessage : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutMessage, KeepsWhatFitsAndCountsTheRest)
{
    const QFontMetrics metrics{QFont()};
    const CutCase& c = GetParam();
    int widest = 0;
    for (const QString& line : c.text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The width is rounded up: a widest line of 100 pixels in 3 wraps gives 34, since three rows
    // of 33 would leave a pixel over for a fourth.
    const QString cut = CutToLines(c.text, metrics, (widest + c.wraps - 1) / c.wraps, c.maxLines);
    if (c.kept < 0) {
        EXPECT_EQ(cut, c.text);
        return;
    }
    const QStringList all = c.text.split(QLatin1Char('\n'));
    const QStringList shown = cut.split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), c.kept + 1);
    EXPECT_EQ(shown.mid(0, c.kept), all.mid(0, c.kept));
    EXPECT_EQ(shown.last(), QStringLiteral("… и ещё строк: %1").arg(all.size() - c.kept));
}

// The closing note takes one of the allowed lines: 11 lines into 10 keep 9, and the note counts 2.
// With three wraps to a line, 3 kept lines fill 9 of the 10, and the note counts 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, CutMessage,
    ::testing::Values(CutCase{"short_whole", Lines(5), 10, -1}, CutCase{"exactly_full_whole", Lines(10), 10, -1},
                      CutCase{"one_over_cut", Lines(11), 10, 9}, CutCase{"long_list_cut", Lines(300), 30, 29},
                      CutCase{"wrapped_lines_count", Lines(10), 10, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
