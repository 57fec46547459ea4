// From a results-table cell to its derivation.
#include "DerivationTestSupport.h"

namespace {

// The tests ask for derivations by column and row and check which cells produce text and which
// stay silent. The enumerated worked example supplies the variants, and the lines are collected
// through the shared sink, so no window is involved.
class Dispatch : public DesignTest {
protected:
    void SetUp() override
    {
        DesignTest::SetUp();
        LoadEnumeratedWorkedExample(1);
    }
};

TEST_F(Dispatch, EachComputedColumnWritesItsOwnDerivation)
{
    const std::pair<int, std::string> headings[] = {
        {ResultColumn::Nx, "Расчёт количества ИС по оси X"},
        {ResultColumn::Ny, "Расчёт количества ИС по оси Y"},
        {ResultColumn::CellCount, "Расчёт количества ФЯ в блоке"},
        {ResultColumn::Package, "Расчёт размеров пакета ячеек"},
        {ResultColumn::InnerSize, "Расчёт размеров внутреннего объема блока"},
        {ResultColumn::Mass, "Расчёт массы блока :"},
        {ResultColumn::Volume, "Расчёт объема блока"},
        {ResultColumn::FailureIntensity, "Расчёт интенсивности отказов блока"},
        {ResultColumn::Quality, "Расчет комплексного показателя качества конструкции блока"},
    };
    for (const auto& [column, heading] : headings) {
        // The last variant is used, so the upper end of the valid rows is covered as well.
        const Lines lines = Explained(column, VariantCount);
        ASSERT_FALSE(lines.empty()) << "column " << column;
        EXPECT_EQ(lines.front(), heading) << "column " << column;
    }
}

TEST_F(Dispatch, ColumnsWithoutDerivationWriteNothing)
{
    // The unary plus turns the column constants into plain int values, so the list has one element
    // type; -1 and 14 stand for columns outside the table.
    for (const int column : {+ResultColumn::Variant, +ResultColumn::Scheme, +ResultColumn::Connector, +ResultColumn::BoardSize, +ResultColumn::Housing, -1, 14})
        EXPECT_TRUE(Explained(column, 1).empty()) << "column " << column;
}

// The heading row and the rows past the last variant name no variant.
TEST_F(Dispatch, RowsThatNameNoVariantWriteNothing)
{
    // VariantCount + 1 is the first row past the end: with 13 variants it is row 14.
    for (const int row : {-1, 0, VariantCount + 1, 1000}) {
        for (int column = 0; column < ResultColumnCount; ++column)
            EXPECT_TRUE(Explained(column, row).empty()) << "column " << column << ", row " << row;
    }
}

} // namespace
