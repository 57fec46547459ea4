// From a results-table cell to its derivation.
#include "DerivationTestSupport.h"

namespace {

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
        {ColumnNx, "Расчёт количества ИС по оси X"},
        {ColumnNy, "Расчёт количества ИС по оси Y"},
        {ColumnCellCount, "Расчёт количества ФЯ в блоке"},
        {ColumnPackage, "Расчёт размеров пакета ячеек"},
        {ColumnInner, "Расчёт размеров внутреннего объема блока"},
        {ColumnMass, "Расчёт массы блока :"},
        {ColumnVolume, "Расчёт объема блока"},
        {ColumnFailureIntensity, "Расчёт интенсивности отказов блока"},
        {ColumnQuality, "Расчет комплексного показателя качества конструкции блока"},
    };
    for (const auto& [column, heading] : headings) {
        const Lines lines = Explained(column, VariantCount);
        ASSERT_FALSE(lines.empty()) << "column " << column;
        EXPECT_EQ(lines.front(), heading) << "column " << column;
    }
}

TEST_F(Dispatch, ColumnsWithoutDerivationWriteNothing)
{
    for (const int column : {+ColumnVariant, +ColumnScheme, +ColumnConnectorSide, +ColumnBoardSize, +ColumnHousing, -1, 14})
        EXPECT_TRUE(Explained(column, 1).empty()) << "column " << column;
}

// The heading row and the rows past the last variant name no variant.
TEST_F(Dispatch, RowsThatNameNoVariantWriteNothing)
{
    for (const int row : {-1, 0, VariantCount + 1, 1000}) {
        for (int column = 0; column < ResultColumnCount; ++column)
            EXPECT_TRUE(Explained(column, row).empty()) << "column " << column << ", row " << row;
    }
}

} // namespace
