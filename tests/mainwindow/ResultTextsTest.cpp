// The cell texts of the results table, from variant records written here by
// hand, so that each column's number format is seen on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/Maindef.h"
#include "mainwindow/ResultTexts.h"

namespace {

// One cell to format: set fills in the fields of the record that the column reads, and text is the
// exact string expected back.
struct CellCase {
    const char* name;
    int column;
    // Runs after the test has put its own board and housing indexes in the record, so a case can
    // replace them, as the housing cases do.
    std::function<void(TLayoutVariant&)> set;
    std::string text;
};

// Named in test listings by its case name.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

// VariantCount and Variants are global. Resetting them on both sides of a case keeps its record
// from reaching the next case, and keeps out what an earlier test left behind.
class ResultCellForTest : public ::testing::TestWithParam<CellCase> {
protected:
    void SetUp() override { ResetDesignStore(); }
    void TearDown() override { ResetDesignStore(); }
};

} // namespace

TEST_P(ResultCellForTest, WritesTheColumnsText)
{
    // The record under test is number 2, not 1, so the variant_number case, whose set does
    // nothing, shows that the text "2" comes from the row asked for.
    VariantCount = 2;
    TLayoutVariant& v = Variants.at(2);
    // A starting board and housing for the cases that set neither.
    v.BoardSizeIndex = 1;
    v.HousingIndex = 5;
    GetParam().set(v);
    EXPECT_EQ(ResultCellFor(GetParam().column, 2), GetParam().text);
}

// Numbers are rounded to the column's decimals and then lose their trailing zeros: a mass of
// 1.5824 gives "1.58" but 3.0 gives "3". The volume is scaled by 1000 first, so 0.0076145 becomes
// 7.6145 and reads "7.61".
INSTANTIATE_TEST_SUITE_P(
    Columns, ResultCellForTest,
    ::testing::Values(
        CellCase{"variant_number", 0, [](TLayoutVariant&) {}, "2"},
        CellCase{"scheme", 1, [](TLayoutVariant& v) { v.LayoutScheme = 4; }, "4"},
        CellCase{"connector_horizontal", 2, [](TLayoutVariant& v) { v.ConnectorHorizontal = true; }, "На гориз"},
        CellCase{"connector_vertical", 2, [](TLayoutVariant& v) { v.ConnectorHorizontal = false; }, "На верт"},
        // The board as the table lists it, whichever side carries the connector.
        CellCase{"board_size", 3, [](TLayoutVariant& v) { v.BoardSizeIndex = 7; }, "75x170"},
        CellCase{"cell_count", 6, [](TLayoutVariant& v) { v.CellCount = 12; }, "12"},
        CellCase{"package_one_decimal", 7,
                 [](TLayoutVariant& v) {
                     // The values are joined in the order L, H, B. With one decimal 148.04 rounds
                     // to 148.0 and is written "148", while 67.5 keeps its digit.
                     v.PackageL = 67.5L;
                     v.PackageH = 130.0L;
                     v.PackageB = 148.04L;
                 },
                 "67.5x130x148"},
        CellCase{"inner_space", 8,
                 [](TLayoutVariant& v) {
                     v.InnerL = 147.5L;
                     v.InnerH = 178.0L;
                     v.InnerB = 160.0L;
                 },
                 "147.5x178x160"},
        // The short name keeps its two blanks, then " (".
        CellCase{"housing_short_name", 9, [](TLayoutVariant& v) { v.HousingIndex = 1; }, "1М   (250x194x57)"},
        CellCase{"housing_long_name", 9, [](TLayoutVariant& v) { v.HousingIndex = 4; }, "2,5М (250x194x157)"},
        CellCase{"mass_whole", 10, [](TLayoutVariant& v) { v.Mass = 3.0L; }, "3"},
        CellCase{"mass_half", 10, [](TLayoutVariant& v) { v.Mass = 2.5L; }, "2.5"},
        CellCase{"mass_two_decimals", 10, [](TLayoutVariant& v) { v.Mass = 1.5824L; }, "1.58"},
        CellCase{"volume_in_cubic_decimetres", 11, [](TLayoutVariant& v) { v.Volume = 0.0076145L; }, "7.61"},
        CellCase{"failure_intensity", 12, [](TLayoutVariant& v) { v.FailureIntensity = 0.0004L; }, "0.0004"},
        CellCase{"quality_half", 13, [](TLayoutVariant& v) { v.QualityIndex = 0.5L; }, "0.5"},
        CellCase{"quality_four_decimals", 13, [](TLayoutVariant& v) { v.QualityIndex = 1.882351L; }, "1.8824"}),
    [](const auto& info) { return std::string(info.param.name); });
