// The command line: a wrong one is told on stderr with the way to the help and
// ends with status 2, with nothing on stdout; the help is in Russian.
#include <gtest/gtest.h>

#include <QDir>

#include "TeacherTestSupport.h"

namespace {

// One wrong command line. The arguments leave out the program's name, and the complaint is only
// the middle of the expected message: the test itself adds the program prefix and the line that
// points to the help.
struct TWrongLine {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::vector<std::string> arguments;
    const char* complaint;
};

// GoogleTest finds this through the namespace of TWrongLine, so the two must stay together.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TWrongLine& c, std::ostream* os)
{
    *os << c.name;
}

class WrongCommandLineTest : public ::testing::TestWithParam<TWrongLine> {};

} // namespace

TEST_P(WrongCommandLineTest, EndsWithStatusTwoAndSaysWhy)
{
    const TTeacherRun run = RunTool(GetParam().arguments);
    EXPECT_EQ(run.status, kBadCommandLine);
    EXPECT_EQ(run.out, "");
    // The whole of stderr is compared, not a part of it, so a second complaint or a missing line
    // break fails too.
    EXPECT_EQ(run.err, std::string("konstr-lr1-teacher: ") + GetParam().complaint +
                           "\nСправка: konstr-lr1-teacher --help\n");
}

// The paths named here are never created, yet the status is that of a bad command line: the line
// is judged before any file is looked for. Limits are tried one step outside: 0 and 10001 for a
// count of 1 to 10000, and 18446744073709551616, one past the largest 64-bit seed. Where a line
// has several faults, the expected text fixes which is told: "--number" is reported as unknown
// although --out and --count are missing as well. "--count 30" and "--count=5" count as the same
// option given twice.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrongCommandLineTest,
    ::testing::Values(
        TWrongLine{"nothing", {}, "не названа команда: assign, answers или check"},
        TWrongLine{"unknown_command", {"grade", "x.lr1"}, "неизвестная команда «grade»: assign, answers или check"},
        TWrongLine{"assign_without_folder", {"assign", "--count", "3", "--seed", "1"},
                   "assign: нужны параметры --out и --count (или --names)"},
        TWrongLine{"assign_without_count", {"assign", "--seed", "1", "--out", "d"},
                   "assign: нужны параметры --out и --count (или --names)"},
        TWrongLine{"count_and_roster", {"assign", "--count", "3", "--names", "r.txt", "--out", "d"},
                   "assign: число заданий задаёт либо --count, либо список группы --names"},
        TWrongLine{"flag_with_value", {"assign", "--task-only=yes", "--count", "3", "--out", "d"},
                   "assign: у параметра --task-only не бывает значения"},
        TWrongLine{"check_without_issued", {"check", "a.pdf"}, "check: не названа папка выданных заданий --issued"},
        TWrongLine{"check_without_submissions", {"check", "--issued", "g"},
                   "check: не названа ни одна сданная работа или папка"},
        TWrongLine{"check_two_forms", {"check", "--csv", "--csv-ru", "--issued", "g", "a.pdf"},
                   "check: вывод задаётся одним из параметров --csv и --csv-ru"},
        TWrongLine{"answers_details_twice", {"answers", "--details", "--details", "x.lr1"},
                   "answers: неизвестный параметр «--details»"},
        TWrongLine{"count_zero", {"assign", "--count", "0", "--seed", "1", "--out", "d"},
                   "assign: число заданий «0» должно быть целым от 1 до 10000"},
        TWrongLine{"count_too_large", {"assign", "--count=10001", "--seed", "1", "--out", "d"},
                   "assign: число заданий «10001» должно быть целым от 1 до 10000"},
        TWrongLine{"count_not_a_number", {"assign", "--count", "30 ", "--seed", "1", "--out", "d"},
                   "assign: число заданий «30 » должно быть целым от 1 до 10000"},
        TWrongLine{"seed_negative", {"assign", "--count", "3", "--seed", "-1", "--out", "d"},
                   "assign: зерно «-1» должно быть целым от 0 до 18446744073709551615"},
        TWrongLine{"seed_beyond_64_bits", {"assign", "--count", "3", "--seed", "18446744073709551616", "--out", "d"},
                   "assign: зерно «18446744073709551616» должно быть целым от 0 до 18446744073709551615"},
        TWrongLine{"value_missing", {"assign", "--count", "3", "--seed"}, "assign: у параметра --seed нет значения"},
        TWrongLine{"empty_folder_name", {"assign", "--count", "3", "--seed", "1", "--out="},
                   "assign: папка для заданий не названа"},
        TWrongLine{"unknown_option", {"assign", "--number", "3"}, "assign: неизвестный параметр «--number»"},
        TWrongLine{"option_twice",
                   {"assign", "--count", "30", "--seed", "7", "--out", "g", "--count=5"},
                   "assign: параметр --count задан дважды"},
        TWrongLine{"answers_without_files", {"answers", "--csv"},
                   "answers: не назван ни один файл данных или папка"},
        TWrongLine{"answers_unknown_option", {"answers", "--table", "x.lr1"},
                   "answers: неизвестный параметр «--table»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, HelpIsInRussianOnStdout)
{
    // Only the first element spells out its type; the element type of the list is deduced from it,
    // and the other braces convert to it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"assign", "--help"}, {"answers", "--help"}, {"check", "--help"}}) {
        const TTeacherRun run = RunTool(arguments);
        EXPECT_EQ(run.status, kAllWell);
        EXPECT_EQ(run.err, "");
        // Asking for help after a command gives the same full text as asking without one.
        EXPECT_EQ(run.out, kUsageText);
    }
    // The loop compares the output with the program's own constant and would pass whatever that
    // says; this line pins the language and the first form of the command.
    EXPECT_TRUE(std::string(kUsageText).starts_with("Использование:\n  konstr-lr1-teacher assign (--count N | --names ФАЙЛ)"));
}

TEST(CommandLineTest, OptionsTakeTheirValuesEitherWay)
{
    TScratchFolder scratch;
    // Mixes "--seed=4" with "--out" followed by its value, so both spellings are tried in one
    // line.
    const TTeacherRun run = RunTool({"assign", "--seed=4", "--out", scratch.Path("g"), "--count=3"});
    EXPECT_EQ(run.status, kAllWell) << run.err;
    // Three assignments, the list and the cards.
    EXPECT_EQ(QDir(QString::fromStdString(scratch.Path("g"))).entryList(QDir::Files).size(), 5);
}

// After "--" every argument is a file, even one named like an option.
TEST(CommandLineTest, DoubleDashEndsTheOptionsOfAnswers)
{
    const TTeacherRun run = RunTool({"answers", "--", "--csv"});
    // Bad input, not a bad command line: taken as an option, "--csv" would have left no file named
    // and ended with the other status.
    EXPECT_EQ(run.status, kBadInput);
    EXPECT_NE(run.err.find("«--csv» не найден"), std::string::npos) << run.err;
    // The four Cyrillic letters take two bytes each in UTF-8, hence 8. The table's heading is
    // printed even though no file could be answered.
    EXPECT_EQ(run.out.substr(0, 8), "Файл");
}
