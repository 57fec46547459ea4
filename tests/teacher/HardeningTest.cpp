// The tool against hostile files and names: every file is answered or named,
// nothing from a file reaches the terminal raw, and the tables come out in the
// form asked for.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datafile/DataFile.h"
#include "tests/datafile/DataFileSamples.h"
#include "TeacherTestSupport.h"

namespace {

void WriteBytes(const std::string& path, const QByteArray& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.constData(), bytes.size());
}

bool HasRawControl(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n')
            return true;
    return false;
}

struct THostileName {
    const char* name;
    std::string file; // the bytes of its name
    const char* shown;
};

class HostileNameTest : public ::testing::TestWithParam<THostileName> {};

void PrintTo(const THostileName& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

// Answered by name, from a folder and named on the command line alike, and
// printed with its odd bytes escaped.
TEST_P(HostileNameTest, IsAnsweredAndShownEscaped)
{
    TScratchFolder scratch;
    const std::string path = scratch.Path() + "/" + GetParam().file;
    WriteBytes(path, QByteArray(kWorkedExampleFile));
    const std::string shown = scratch.Path() + "/" + GetParam().shown;
    for (const std::string& argument : {scratch.Path(), path}) {
        const TTeacherRun run = RunTool({"answers", argument});
        EXPECT_EQ(run.status, kAllWell) << run.err;
        EXPECT_NE(run.out.find(shown + "  13"), std::string::npos) << run.out;
        EXPECT_FALSE(HasRawControl(run.out + run.err));
    }
    // QTemporaryDir cannot remove a name that is no UTF-8.
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameTest,
    ::testing::Values(THostileName{"not_utf8", "\xC8\xE2\xE0\xED\xEE\xE2.lr1", "\\xc8\\xe2\\xe0\\xed\\xee\\xe2.lr1"},
                      THostileName{"escape_sequence", "\x1b]0;pwned\x07.lr1", "\\x1b]0;pwned\\x07.lr1"},
                      THostileName{"placeholders", "%1 %2.lr1", "%1 %2.lr1"},
                      THostileName{"cyrillic_and_blanks", "07 Иванов И. И.lr1", "07 Иванов И. И.lr1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HardeningTest, ControlCharactersFromAFileAreEscapedInMessages)
{
    TScratchFolder scratch;
    WriteBytes(scratch.Path("bad.lr1"), Edited("\"Колодка\"", "\"\\u001b[2J\\u001b]0;x\\u0007\""));
    const TTeacherRun run = RunTool({"answers", scratch.Path("bad.lr1")});
    EXPECT_EQ(run.status, kBadInput);
    EXPECT_FALSE(HasRawControl(run.err)) << run.err;
    EXPECT_NE(run.err.find("«\\x1b[2J\\x1b]0;x\\x07»"), std::string::npos) << run.err;
}

TEST(HardeningTest, AFileThatIsNotThereIsNamedWithNonZeroStatus)
{
    TScratchFolder scratch;
    const TTeacherRun run = RunTool({"answers", scratch.Path() + "/\xFF.lr1"});
    EXPECT_EQ(run.status, kBadInput);
    EXPECT_NE(run.err.find("Файл «" + scratch.Path() + "/\\xff.lr1» не найден."), std::string::npos) << run.err;
}

// Opened as it is by a spreadsheet set to Russian: a byte order mark, ";" and
// decimal commas; board sizes and texts stay as they are.
TEST(HardeningTest, RussianCsvHasAMarkSemicolonsAndDecimalCommas)
{
    TScratchFolder scratch;
    WriteBytes(scratch.Path("a.lr1"), QByteArray(kWorkedExampleFile));
    const TTeacherRun run = RunTool({"answers", "--csv-ru", scratch.Path("a.lr1")});
    ASSERT_EQ(run.status, kAllWell) << run.err;
    ASSERT_TRUE(run.out.starts_with("\xEF\xBB\xBF" "Файл;Вариантов;№ вар.;")) << run.out;
    EXPECT_NE(run.out.find(";13;10;130x170;45x130x178;3М   (250x194x190.5);1,66;9,24;"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(";1,8824;0,7412;0,7412;0,4\r\n"), std::string::npos) << run.out;
}

// Every variant's row, and what the best variant's derivations end in.
TEST(HardeningTest, DetailsListEveryVariantAndTheDerivationsOutcome)
{
    TScratchFolder scratch;
    WriteBytes(scratch.Path("a.lr1"), QByteArray(kWorkedExampleFile));
    const TTeacherRun run = RunTool({"answers", "--csv", "--details", scratch.Path("a.lr1")});
    ASSERT_EQ(run.status, kAllWell) << run.err;
    const std::vector<TTextRow> rows = ReadCsv(run.out);
    size_t variants = 0;
    std::vector<std::string> quantities;
    for (const TTextRow& row : rows) {
        if (row.size() == 15 && row[0] == scratch.Path("a.lr1"))
            ++variants;
        if (row.size() == 4 && row[0] == scratch.Path("a.lr1"))
            quantities.push_back(row[2]);
    }
    EXPECT_EQ(variants, 13U);
    for (const char* quantity : {"Nx", "Ny", "Nфя", "m, кг", "Пок. кач."})
        EXPECT_NE(std::find(quantities.begin(), quantities.end(), quantity), quantities.end()) << quantity;
}

// A task-only set's key is computed with the catalogue's values: the same
// answers as the full set drawn from the same seed.
TEST(TaskOnlyTest, AnswersUseTheCataloguesValues)
{
    TScratchFolder scratch;
    ASSERT_EQ(RunTool({"assign", "--count", "6", "--seed", "31", "--out", scratch.Path("full")}).status, kAllWell);
    ASSERT_EQ(RunTool({"assign", "--count", "6", "--seed", "31", "--task-only", "--out", scratch.Path("task")}).status,
              kAllWell);
    const TTeacherRun full = RunTool({"answers", "--csv", scratch.Path("full")});
    const TTeacherRun task = RunTool({"answers", "--csv", scratch.Path("task")});
    ASSERT_EQ(task.status, kAllWell) << task.err;
    std::vector<TTextRow> fullRows = ReadCsv(full.out);
    std::vector<TTextRow> taskRows = ReadCsv(task.out);
    ASSERT_EQ(taskRows.size(), 7U);
    for (std::vector<TTextRow>* rows : {&fullRows, &taskRows})
        for (TTextRow& row : *rows)
            row.erase(row.begin()); // the file
    EXPECT_EQ(taskRows, fullRows);
    const TDataFileReading issued = ReadDataFile(QString::fromStdString(scratch.Path("task/variant-01.lr1")));
    ASSERT_TRUE(issued.inputs && issued.assignment);
    EXPECT_TRUE(issued.assignment->taskOnly);
    EXPECT_EQ(issued.inputs->icMass, QString());
    EXPECT_EQ(issued.inputs->connectorWidth, QString());
    EXPECT_NE(issued.inputs->marginY1, QString()) << "the margins are issued with the task";
}

// Without --seed one is drawn, told on stderr as --seed takes it, and makes the same set again.
TEST(SeedTest, ADrawnSeedIsToldAndMakesTheSetAgain)
{
    TScratchFolder scratch;
    const TTeacherRun drawn = RunTool({"assign", "--count", "4", "--out", scratch.Path("a")});
    ASSERT_EQ(drawn.status, kAllWell);
    const std::string prefix = "konstr-lr1-teacher: зерно: --seed ";
    ASSERT_TRUE(drawn.err.starts_with(prefix)) << drawn.err;
    const std::string seed = drawn.err.substr(prefix.size(), drawn.err.size() - prefix.size() - 1);
    ASSERT_EQ(RunTool({"assign", "--count", "4", "--seed", seed, "--out", scratch.Path("b")}).err, "");
    for (const char* name : {"variant-01.lr1", "variant-04.lr1", "assignments.csv"}) {
        QFile a(QString::fromStdString(scratch.Path(std::string("a/") + name)));
        QFile b(QString::fromStdString(scratch.Path(std::string("b/") + name)));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << name;
    }
    const TDataFileReading read = ReadDataFile(QString::fromStdString(scratch.Path("a/variant-01.lr1")));
    ASSERT_TRUE(read.assignment);
    EXPECT_EQ(read.assignment->seed.toStdString(), seed);
}

// A roster's names become the files' names, safe on every file system.
TEST(RosterTest, NamesFollowTheRosterMadeSafe)
{
    TScratchFolder scratch;
    WriteBytes(scratch.Path("roster.txt"),
               "\xEF\xBB\xBF  Иванов И. И.  \n\n\tПетрова А/Б: \"Аня\"?\r\nСидоров <С> | С.*\n\n");
    const TTeacherRun run = RunTool({"assign", "--names", scratch.Path("roster.txt"), "--group", "РТ-31", "--seed",
                                     "1", "--out", scratch.Path("g")});
    ASSERT_EQ(run.status, kAllWell) << run.err;
    const QStringList names =
        QDir(QString::fromStdString(scratch.Path("g"))).entryList({QStringLiteral("*.lr1")}, QDir::Files, QDir::Name);
    EXPECT_EQ(names, QStringList({QStringLiteral("01 Иванов И. И.lr1"), QStringLiteral("02 Петрова А_Б_ _Аня__.lr1"),
                                  QStringLiteral("03 Сидоров _С_ _ С._.lr1")}));
    const TDataFileReading second =
        ReadDataFile(QDir(QString::fromStdString(scratch.Path("g"))).filePath(names.value(1)));
    ASSERT_TRUE(second.assignment);
    EXPECT_EQ(second.assignment->student, QStringLiteral("Петрова А/Б: \"Аня\"?"));
    EXPECT_EQ(second.assignment->group, QStringLiteral("РТ-31"));
    EXPECT_EQ(second.assignment->number, 2);
}
