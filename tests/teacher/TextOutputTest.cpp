// The two forms of the answers: CSV as RFC 4180 quotes it, and the aligned table,
// whose columns count characters, not the bytes of Cyrillic letters.
#include <gtest/gtest.h>

#include "teacher/Csv.h"
#include "teacher/TextTable.h"

namespace {

// Each case pairs fields with the exact text CsvRow must return, closing CR LF included, and one
// parameterised test compares the two. A separate test holds AlignedTable to a literal result.
struct CsvCase {
    const char* name;
    TTextRow fields;
    std::string row;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CsvCase.
void PrintTo(const CsvCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvRowTest : public ::testing::TestWithParam<CsvCase> {};

} // namespace

TEST_P(CsvRowTest, QuotesWhatASpreadsheetWouldMisread)
{
    EXPECT_EQ(CsvRow(GetParam().fields), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvRowTest,
    ::testing::Values(
        CsvCase{"plain", {"1", "110x135", "Разъемная"}, "1,110x135,Разъемная\r\n"},
        CsvCase{"comma", {"1,5", "x"}, "\"1,5\",x\r\n"},
        CsvCase{"quote", {"он сказал \"да\""}, "\"он сказал \"\"да\"\"\"\r\n"},
        CsvCase{"line_break", {"а\nб", "в\r\nг"}, "\"а\nб\",\"в\r\nг\"\r\n"},
        CsvCase{"blanks_at_the_ends", {"1М   (250x194x57)", "2К   ", " 7"},
                "1М   (250x194x57),\"2К   \",\" 7\"\r\n"},
        CsvCase{"empty", {"", "a", ""}, ",a,\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AlignedTableTest, ColumnsLineUpInCharacters)
{
    // The longest first cell has 14 characters and the gap is two, so "Файл" gets 12 blanks. The
    // empty last cell leaves no blanks at the row's end.
    const std::string table = AlignedTable({{"Файл", "Nфя", "m, кг"}, {"variant-01.lr1", "4", "2.94"}, {"б", "12", ""}});
    EXPECT_EQ(table,
              "Файл            Nфя  m, кг\n"
              "variant-01.lr1  4    2.94\n"
              "б               12\n");
}
