// The tool against hostile files and names: every file is answered or named,
// nothing from a file reaches the terminal raw, and the tables come out in the
// form asked for.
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
