// The board-level derivations: ICs along X and Y, the number of cells and the
// package of cells.
#include "DerivationTestSupport.h"

namespace {

// An empty fixture: the behaviour is that of DesignTest, and the name groups the board-level
// tests.
class BoardDerivations : public DesignTest {};

TEST_F(BoardDerivations, WorkedExampleNumericLines)
{
    LoadWorkedExampleVariant();
    struct Case {
        int column;
        // Counted from 1, as a reader counts the lines of the text; the check subtracts 1 to
        // index.
        size_t line;
        std::string expected;
    };
    // The brackets mean the whole part: (110-10-19.5)/22.5 = 3.58 gives 3+1 = 4, and
    // (135-22.5-12.5-6.8)/12.5 = 7.46 gives 7+1 = 8. The cell count goes the other way, since a
    // part-filled cell is still a cell: 100/32 = 3.125 becomes 4.
    const Case cases[] = {
        {ResultColumn::Nx, 8, "Nx = [(110-2*5-19.5)/22.5]+1 = 4"},
        {ResultColumn::Ny, 9, "Ny = [(135-22.5-12.5-6.8)/12.5]+1 = 8"},
        {ResultColumn::CellCount, 7, "Nфя = 100/(4*8) = 4"},
        {ResultColumn::Package, 12, "hя = 1.5+1+13 = 15.5 мм."},
        {ResultColumn::Package, 13, "Hя = 15.5+7 = 22.5 мм."},
        {ResultColumn::Package, 14, "Lп = 22.5*4 = 90 мм."},
        {ResultColumn::Package, 16, "Нп = 135 мм."},
        {ResultColumn::Package, 20, "Bп = 110+2*4 = 118 мм."},
    };
    for (const Case& c : cases) {
        const Lines lines = Explained(c.column, 1);
        // Has to come before the access below: a text that is too short ends the test instead of
        // reading past its end.
        ASSERT_GE(lines.size(), c.line) << "column " << c.column;
        EXPECT_EQ(lines[c.line - 1], c.expected) << "column " << c.column << ", line " << c.line;
    }
}

TEST_F(BoardDerivations, NxFullText)
{
    LoadWorkedExampleVariant();
    // The margin along X is taken twice because both edges have the same field, 2*5 here.
    const Lines expected{
        "Расчёт количества ИС по оси X", "", "Nx = [(Lx-2*X1-lx)/tx]+1, где", "Lx - размер ПП по оси X,", "lx - установочный размер ИС по оси X,", "X1(X2)  - краевое поле (обычно X1=X2),", "tx - шаг установки ИС по оси X.", "Nx = [(110-2*5-19.5)/22.5]+1 = 4",
    };
    EXPECT_EQ(Explained(ResultColumn::Nx, 1), expected);
}

TEST_F(BoardDerivations, NyFullText)
{
    LoadWorkedExampleVariant();
    // Along Y the two margins differ and are subtracted one by one: 22.5 on the connector side and
    // 12.5 on the side of the fastening and control parts.
    const Lines expected{
        "Расчёт количества ИС по оси Y", "", "Ny = [(Ly-Y1-Y2-ly)/ty]+1, где", "Ly - размер ПП по оси Y,", "ly - установочный размер ИС по оси Y,", "Y1 - краевое поле для злектрич. соединителя,", "Y2 - краевое поле для элементов крепления и контроля,", "ty - шаг установки ИС по оси Y.", "Ny = [(135-22.5-12.5-6.8)/12.5]+1 = 8",
    };
    EXPECT_EQ(Explained(ResultColumn::Ny, 1), expected);
}

TEST_F(BoardDerivations, CellCountFullText)
{
    LoadWorkedExampleVariant();
    // The text prints the division as if it were exact; the 4 is 3.125 rounded up.
    const Lines expected{
        "Расчёт количества ФЯ в блоке", "", "Nфя = Nис/(Nx*Ny), где", "Nис - количество ИС в блоке,", "Nx - количесво ИС по оси X,", "Ny - количесво ИС по оси Y,",
        "Nфя = 100/(4*8) = 4",
    };
    EXPECT_EQ(Explained(ResultColumn::CellCount, 1), expected);
}

TEST_F(BoardDerivations, PackageSizeFullText)
{
    LoadWorkedExampleVariant();
    // The results build on each other: the cell height 15.5 plus the spacing 7 gives the pitch
    // 22.5, and four pitches give the depth 90. The 13 in the height is the control element, which
    // is taller than the 9 mm connector.
    const Lines expected{
        "Расчёт размеров пакета ячеек",
        "",
        "Глубина пакета ячеек Lп = Hя*Nфя, где",
        "Nфя - число ФЯ,",
        "Ня = hя+dhя - шаг установки ФЯ в блоке.",
        "hя = Нм+Hпп+Нс - высота ФЯ при одностор. размещении ИС, где",
        "Hм - высота механических конструкций",
        "(в работе принято Нм = 1.5 мм),",
        "Нпп - толщина ПП,",
        "Нс - высота соединителя,",
        "dhя - зазор между ФЯ.",
        "hя = 1.5+1+13 = 15.5 мм.",
        "Hя = 15.5+7 = 22.5 мм.",
        "Lп = 22.5*4 = 90 мм.",
        "Нп = Ly, Ly - размер ПП по оси Y",
        "Нп = 135 мм.",
        "Bп = Lx+2*dL",
        "Lx - размер ПП по оси X,",
        "dL = 3..4 мм для типовых конструкций планок",
        "Bп = 110+2*4 = 118 мм.",
    };
    EXPECT_EQ(Explained(ResultColumn::Package, 1), expected);
}

// Variant 1 of the enumeration has its connector along the 135 mm side of the
// 110 x 135 board: Lx is BoardSizeY and Ly is BoardSizeX.
TEST_F(BoardDerivations, ConnectorOnTheVerticalSideSwapsTheBoardSides)
{
    LoadEnumeratedWorkedExample();
    // Both preconditions of the expected numbers are checked first: the connector's side and board
    // size 1, which is 110 x 135. A different enumeration order stops the test here.
    ASSERT_FALSE(Variants[1].ConnectorHorizontal);
    ASSERT_EQ(Variants[1].BoardSizeIndex, 1);
    // The computed line is the last of the text. With Lx = 135 the sum is (135-10-19.5)/22.5 =
    // 4.69, so 4+1 = 5 ICs.
    EXPECT_EQ(Explained(ResultColumn::Nx, 1).back(),
              Cat("Nx = [(", "135", "-2*", "5", "-", "19.5", ")/", "22.5", "]+1 = ", "5"));
    // With Ly = 110 the sum is (110-22.5-12.5-6.8)/12.5 = 5.46, so 5+1 = 6 ICs.
    EXPECT_EQ(Explained(ResultColumn::Ny, 1).back(), Cat("Ny = [(", "110", "-", "22.5", "-", "12.5", "-",
                                                 "6.8", ")/", "12.5", "]+1 = ", "6"));
    const Lines package = Explained(ResultColumn::Package, 1);
    ASSERT_EQ(package.size(), 20U);
    EXPECT_EQ(package[15], Cat("Нп = ", "110", " мм."));
    // The width follows Lx, now the 135 mm side: 135+8 = 143, where the worked example has 118.
    EXPECT_EQ(package[19], Cat("Bп = ", "135", "+2*4 = ", "143", " мм."));
}

// The spacing is held with 40 significant bits, so 7.3 takes part as a value about
// 3e-12 above it, and the 15-digit texts show that.
TEST_F(BoardDerivations, SpacingTypedAsSevenPointThreeShowsItsStoredDigits)
{
    LoadWorkedExample();
    // ParseDecimal returns the long double nearest to 7.3; the loss of precision happens in this
    // assignment, which keeps 40 bits.
    CellSpacing = ParseDecimal("7.3");
    TLayoutVariant variant = Candidate(1, true, 1);
    ASSERT_TRUE(ComputeVariant(variant));
    // RateVariants takes no arguments and works on the store, so the count and the slot must be
    // filled before it is called. Slots count from 1.
    VariantCount = 1;
    Variants[1] = variant;
    RateVariants();

    // Read back from the store, not taken from 7.3, so that it includes the rounding.
    const long double stored = CellSpacing;
    const long double pitch = stored + 15.5L;
    const Lines lines = Explained(ResultColumn::Package, 1);
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(lines[12], Cat("Hя = ", "15.5", "+", PlainText(stored),
                             " = ", PlainText(pitch), " мм."));
    // The same line again with literal digits: the check above would still pass if PlainText and
    // the derivation were wrong in the same way. The sum 22.80000000000291 loses its last two
    // digits at 15 significant ones.
    EXPECT_EQ(lines[12], Cat("Hя = ", "15.5", "+", "7.30000000000291",
                             " = ", "22.8000000000029", " мм."));
    // The depth is printed with fewer digits than the pitch, so the tiny excess, about 1.2e-11
    // after multiplying by 4, disappears and 91.2 remains.
    EXPECT_EQ(lines[13], Cat("Lп = ", "22.8000000000029", "*", "4", " = ",
                             "91.2", " мм."));
}

// The height of a cell counts the taller of the connector and the control element.
TEST_F(BoardDerivations, CellHeightCountsTheTallerPart)
{
    struct Case {
        const char* name;
        int32_t controlType;
        std::string heightLine;
        std::string pitchLine;
    };
    // In the second case the 9 mm connector takes over from the 0 mm pad: 1.5+1+9 = 11.5, and with
    // the spacing of 7 the pitch is 18.5.
    const Case cases[] = {
        {"control element (13 mm) above the connector (9 mm)", 1, "hя = 1.5+1+13 = 15.5 мм.",
         "Hя = 15.5+7 = 22.5 мм."},
        {"connector (9 mm) above the contact pad (0 mm)", 2,
         Cat("hя = 1.5+", "1", "+", "9", " = ", "11.5", " мм."),
         Cat("Hя = ", "11.5", "+", "7", " = ", "18.5",
             " мм.")},
    };
    for (const Case& c : cases) {
        ResetDesignStore();
        LoadWorkedExample();
        // LoadWorkedExample has just selected control element 1. The store holds a copy of the
        // element's sizes next to its number, so both must be replaced together, and before the
        // variants are enumerated.
        ControlType = c.controlType;
        CurrentControl.Width = ControlElementTable[c.controlType].Width;
        CurrentControl.Height = ControlElementTable[c.controlType].Height;
        CurrentControl.Mass = ControlElementTable[c.controlType].Mass;
        EnumerateVariants();
        // Variant 1 is explained next, so the enumeration must have produced at least one.
        ASSERT_GE(VariantCount, 1) << c.name;
        const Lines lines = Explained(ResultColumn::Package, 1);
        ASSERT_EQ(lines.size(), 20U) << c.name;
        EXPECT_EQ(lines[11], c.heightLine) << c.name;
        EXPECT_EQ(lines[12], c.pitchLine) << c.name;
    }
}

// The depth line quotes the number of cells exactly as the table shows it.
TEST_F(BoardDerivations, PackageDepthQuotesTheTableText)
{
    LoadWorkedExampleVariant();
    // The callback stands in for the table and gets a column and a row. It answers the cell count
    // of row 1 with a marked text and everything else with "?", so a request for the wrong cell
    // would show up in the line.
    const Lines lines = Explained(ResultColumn::Package, 1, [](int column, int row) {
        return column == ResultColumn::CellCount && row == 1 ? std::string("<4>") : std::string("?");
    });
    ASSERT_EQ(lines.size(), 20U);
    // Just the quoted factor comes from the table text. The product is still 90, so it is computed
    // from the numbers and not from "<4>".
    EXPECT_EQ(lines[13], Cat("Lп = ", "22.5", "*", "<4>", " = ", "90",
                             " мм."));
}

} // namespace
