// ComputeVariant: the worked example, the edge cases, the mend and the
// arithmetic errors.
#include <climits>
#include <cmath>
#include <limits>

#include "DesignTestSupport.h"

namespace {

using Kind = EArithmeticError::Kind;

// The block mass of the worked example, evaluated here in the written order of
// steps 11 to 13 (runtime x87 arithmetic: the operands are volatile).
long double WorkedExampleMass()
{
    // Board row 1 with the connector along 110, and l, h, b of the chosen housing 5. Below, p is 4
    // × 8 ICs to a cell, and 100 ICs then need 4 cells.
    volatile long double thickness = 1, lx = 110, ly = 135, icMass = 1.1L, connMass = 41, contMass = 10;
    volatile long double l = 250, h = 194, b = 190.5L;
    const long double p = 32, cells = 4;
    // 1 × 2470 × 110 × 135 × 1e-9 = 0.0366795.
    const long double boardMass = (((thickness * 2470) * lx) * ly) * 1e-9L;
    // 0.0352 for the ICs + 0.0366795 + 0.041 + 0.01 = 0.1228795 for one cell, so 0.491518 for
    // four.
    const long double cellMass = (((icMass * 0.001L) * p + boardMass) + connMass * 0.001L) + contMass * 0.001L;
    const long double wall = (((h * 5400) * b) * 1e-6L) * 0.004L;
    const long double angles = (((l * 10800) * 0.001L) * 0.02L) * 0.001L;
    const long double switching = (((l * 2470) * b) * 1e-6L) * 0.004L;
    // 0.7982712 + 0.054 + 0.470535 = 1.3228062; with the four cells this gives the 1.8143242
    // expected below. Keep the grouping here and above: the result is compared for exact equality,
    // and a regrouped sum may differ in its last bit.
    const long double housing = (wall + angles) + switching;
    return cells * cellMass + housing;
}

class ComputeTest : public DesignTest {
protected:
    void SetUp() override
    {
        // The base class resets the store, so the example has to be loaded after it, not before.
        DesignTest::SetUp();
        LoadWorkedExample();
    }
};

TEST_F(ComputeTest, WorkedExample)
{
    TLayoutVariant v = Candidate(1, true, 1);
    ASSERT_TRUE(ComputeVariant(v));
    EXPECT_EQ(v.BoardSizeIndex, 1);
    EXPECT_TRUE(v.ConnectorHorizontal);
    EXPECT_EQ(v.LayoutScheme, 1);
    // Along X, (110 - 2 × 5) - 19.5 = 80.5 is left after the first IC; trunc(80.5 / 22.5) + 1 = 4.
    // Along Y, 135 - 12.5 - 22.5 - 6.8 = 93.2 and trunc(93.2 / 12.5) + 1 = 8.
    EXPECT_EQ(v.Nx, 4);
    EXPECT_EQ(v.Ny, 8);
    EXPECT_EQ(v.CellCount, 4);
    // The cell pitch is 13 + 7 + 1 + 1.5 = 22.5, times 4 cells. PackageB is the board's 110 plus
    // 8, and PackageH is its other side, 135.
    EXPECT_EQ(v.PackageL, 90.0L);
    EXPECT_EQ(v.PackageB, 118.0L);
    EXPECT_EQ(v.PackageH, 135.0L);
    // Scheme 1 takes the width from PackageH + 30, the height from PackageB and the depth from
    // PackageL + 80.
    EXPECT_EQ(v.InnerB, 165.0L);
    EXPECT_EQ(v.InnerH, 118.0L);
    EXPECT_EQ(v.InnerL, 170.0L);
    EXPECT_EQ(v.HousingIndex, 5);
    EXPECT_EQ(HousingNames[5], "3М  ");
    EXPECT_EQ(v.Mass, WorkedExampleMass());
    EXPECT_NEAR(static_cast<double>(v.Mass), 1.8143242, 1e-12);
    volatile long double l = 250, h = 194, b = 190.5L;
    // The volume comes from the dimensions of the housing chosen, not from the inner space the
    // block needs.
    EXPECT_EQ(v.Volume, ((l * h) * b) * 1e-9L);
    EXPECT_NEAR(static_cast<double>(v.Volume), 0.00923925, 1e-15);
    EXPECT_EQ(v.FailureIntensity, 4 * 1e-4L);
    EXPECT_EQ(v.QualityIndex, 0.0L); // left to RateVariants
}

// Step 9 for the other schemes, on the package of the worked example (90, 118, 135).
struct SchemeCase {
    int32_t scheme;
    long double innerB, innerH, innerL;
    int32_t housing;
};

TEST_F(ComputeTest, InnerSpaceBySchemeAndSmallestHousing)
{
    // The scheme decides which package side lies along which inner dimension. Scheme 3 puts 118
    // across and 135 + 30 upright; scheme 4 puts the 90 of the stacked cells across and 118 + 80
    // in depth; scheme 5 keeps 90 across but lays 135 in depth. The housing follows from all three
    // dimensions, so a wrong swap shows in the index as well.
    const SchemeCase cases[] = {
        {1, 165, 118, 170, 5}, // B > 165: 190.5
        {3, 118, 165, 170, 3}, // B > 118: 124
        {4, 90, 165, 198, 2},  // B > 90: 90.5
        {5, 90, 118, 245, 2},  // 135 + 30 + 50 + 30
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.scheme);
        TLayoutVariant v = Candidate(1, true, c.scheme);
        ASSERT_TRUE(ComputeVariant(v));
        EXPECT_EQ(v.InnerB, c.innerB);
        EXPECT_EQ(v.InnerH, c.innerH);
        EXPECT_EQ(v.InnerL, c.innerL);
        EXPECT_EQ(v.HousingIndex, c.housing);
    }
}

TEST_F(ComputeTest, ConnectorNotHorizontalSwapsTheBoardSides)
{
    // With Lx and Ly exchanged a board holds 5 × 6 = 30 ICs instead of 32. 100 / 30 = 3.33 still
    // rounds up to 4 cells, PackageB becomes 135 + 8, and PackageH becomes 110.
    TLayoutVariant v = Candidate(1, false, 1); // Lx 135, Ly 110
    ASSERT_TRUE(ComputeVariant(v));
    EXPECT_EQ(v.Nx, 5); // trunc(105.5 / 22.5) + 1
    EXPECT_EQ(v.Ny, 6); // trunc(68.2 / 12.5) + 1
    EXPECT_EQ(v.CellCount, 4);
    EXPECT_EQ(v.PackageB, 143.0L);
    EXPECT_EQ(v.PackageH, 110.0L);
}

TEST_F(ComputeTest, CellCountRoundsTheQuotientUp)
{
    // A cell holds 32 ICs, and the count is round(IcCount / 32 + 0.499999999999). 96 gives
    // 3.499999999999, so 3; 97 gives about 3.53, so 4. Adding a full 0.5 would make 96 a tie at
    // 3.5, which goes to the even 4. Negative counts run through the same formula: -33 gives about
    // -0.53, so -1.
    const struct {
        int32_t ics, cells;
    } cases[] = {{96, 3}, {97, 4}, {32, 1}, {33, 2}, {1, 1}, {0, 0}, {-32, -1}, {-33, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ics);
        IcCount = c.ics;
        TLayoutVariant v = Candidate(1, true, 1);
        ASSERT_TRUE(ComputeVariant(v));
        EXPECT_EQ(v.CellCount, c.cells);
    }
}

TEST_F(ComputeTest, ConnectorFitUsesTheReferenceLength)
{
    // The connector lies along Lx, and the flag decides which board side that is: row 7 offers 75
    // or 170, so connector 7 is refused one way and accepted the other. Equal lengths fit here,
    // unlike in the housing comparison, which is strict.
    const struct {
        int32_t connector, row;
        bool horizontal, accepted;
    } cases[] = {
        {2, 3, true, true},   // 130 on Lx 130: fits exactly
        {4, 3, true, false},  // 132 on Lx 130
        {2, 10, true, true},  // 130 on Lx 130
        {1, 7, true, false},  // 102 on Lx 75
        {8, 7, true, true},   // 47.5 on Lx 75
        {7, 7, false, true},  // 155 on Lx 170
        {7, 7, true, false},  // 155 on Lx 75
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.connector << " on row " << c.row);
        // ConnectorType selects the length that is tested. The typed length is set against the
        // expected verdict, 1000 where the candidate should pass and 1 where it should fail, so
        // using it would turn the results round.
        ConnectorType = c.connector;
        // The typed length is never read.
        CurrentConnector.Length = c.accepted ? 1000.0L : 1.0L;
        TLayoutVariant v = Candidate(c.row, c.horizontal, 1);
        EXPECT_EQ(ComputeVariant(v), c.accepted);
    }
}

TEST_F(ComputeTest, HousingComparisonIsStrict)
{
    // Board row 1 with the connector along 110 mm; Hя = 13 + (spacing + 2.5).
    // An inner dimension equal to a housing dimension does not fit that housing,
    // so a depth of 497 or a width of 257 fits none at all.
    const struct {
        // For example, spacing 27 gives a pitch of 42.5, and 4 × 42.5 + 80 = 250 skips housing 5,
        // whose depth is 250; spacing 26.5 gives 248 and keeps it. In scheme 4 the stacked cells
        // lie across the housing, so there the spacing drives InnerB.
        const char* what;
        int32_t scheme, ics;
        long double spacing;
        long double innerL, innerB;
        int32_t housing; // 0: rejected
    } cases[] = {
        {"InnerL 250: past the 250 mm housings", 1, 100, 27, 250, 165, 11},
        {"InnerL 248", 1, 100, 26.5L, 248, 165, 5},
        {"InnerL 497: no housing", 1, 192, 54, 497, 165, 0},       // 6 cells × 69.5 + 80
        {"InnerL 494", 1, 192, 53.5L, 494, 165, 23},
        {"InnerB 257: no housing", 4, 64, 113, 198, 257, 0},       // 2 cells × 128.5
        {"InnerB 256", 4, 64, 112.5L, 198, 256, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IcCount = c.ics;
        CellSpacing = c.spacing;
        TLayoutVariant v = Candidate(1, true, c.scheme);
        EXPECT_EQ(ComputeVariant(v), c.housing != 0);
        // The inner space is worked out before a housing is sought, so these values hold for
        // rejected candidates too. HousingIndex is compared just for accepted ones.
        EXPECT_EQ(v.InnerL, c.innerL);
        EXPECT_EQ(v.InnerB, c.innerB);
        if (c.housing != 0) {
            EXPECT_EQ(v.HousingIndex, c.housing);
        }
    }
}

TEST_F(ComputeTest, NoHousingLargeEnough)
{
    // One case for each inner dimension. Finding no housing is an ordinary outcome, told by the
    // return value and not by an exception.
    struct {
        const char* what;
        int32_t row;
        int32_t scheme;
        int32_t ics;
    } cases[] = {
        {"InnerB 270 >= 257", 2, 1, 100},   // Ly 240 + 30
        {"InnerH 200 >= 194", 8, 3, 100},   // Ly 170 + 30
        {"InnerL 800 >= 497", 1, 1, 1000},  // 32 cells × 22.5 + 80
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IcCount = c.ics;
        TLayoutVariant v = Candidate(c.row, true, c.scheme);
        EXPECT_FALSE(ComputeVariant(v));
    }
}

TEST_F(ComputeTest, CellPitchTakesTheTallerElement)
{
    // The taller of the two heights sets the pitch, plus 7 + 1 + 1.5 = 9.5: 13 gives 22.5 and 20
    // gives 29.5. Both heights must be set in each round, since the store keeps the previous
    // case's values.
    const struct {
        long double connectorHeight, controlHeight, pitch;
    } cases[] = {{9, 13, 22.5L}, {20, 13, 29.5L}, {13, 13, 22.5L}};
    for (const auto& c : cases) {
        CurrentConnector.Height = c.connectorHeight;
        CurrentControl.Height = c.controlHeight;
        TLayoutVariant v = Candidate(1, true, 1);
        ASSERT_TRUE(ComputeVariant(v));
        EXPECT_EQ(v.PackageL, 4 * c.pitch);
    }
}

TEST_F(ComputeTest, SpacingTakesPartWithItsFortyBitValue)
{
    CellSpacing = 7.3L;
    const long double spacing = CellSpacing;
    // The test shows nothing unless the stored spacing differs from 7.3L, so this is checked
    // first. The expected pitch is then built from the value read back, with the additions in the
    // same order as in the computation.
    EXPECT_NE(spacing, 7.3L);
    TLayoutVariant v = Candidate(1, true, 1);
    ASSERT_TRUE(ComputeVariant(v));
    volatile long double hc = 13, thickness = 1;
    EXPECT_EQ(v.PackageL, 4 * (hc + (spacing + (thickness + 1.5L))));
}

// The mend: an IC that does not fit along an axis rejects the candidate, after the
// connector test and before the counts (no arithmetic error follows).
TEST_F(ComputeTest, IcThatDoesNotFitRejectsTheCandidate)
{
    // The count alone can't reveal a misfit: truncation goes toward zero, so a remainder of -0.5
    // gives trunc(-0.5 / 22.5) + 1 = 1, the same as an exact fit. The sign of the remainder has to
    // be tested by itself. Margins of 46 leave (110 - 92) - 19.5 = -1.5.
    const struct {
        const char* what;
        long double sizeX, sizeY, marginX;
        bool accepted;
    } cases[] = {
        {"X exactly full", 100, 6.8L, 5, true},    // (110 − 10) − 100 = 0: one IC
        {"X short", 100.5L, 6.8L, 5, false},       // −0.5
        {"X short by margins", 19.5L, 6.8L, 46, false},
        {"Y exactly full", 19.5L, 100, 5, true},   // ((135 − 12.5) − 22.5) − 100 = 0
        {"Y short", 19.5L, 100.25L, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IcCount = 4; // few cells, so that a housing holds the block
        CurrentIc.SizeX = c.sizeX;
        CurrentIc.SizeY = c.sizeY;
        CurrentIc.MarginX = c.marginX;
        TLayoutVariant v = Candidate(1, true, 1);
        EXPECT_EQ(ComputeVariant(v), c.accepted);
        if (c.accepted) {
            // The axis that is exactly full holds one IC, trunc(0 / pitch) + 1; the size of 100
            // tells which axis that is.
            EXPECT_EQ(c.sizeX == 100 ? v.Nx : v.Ny, 1);
        }
    }
    // Without the mend a pitch of 0 would divide by zero; the rejection comes first.
    CurrentIc.SizeX = 200;
    CurrentIc.PitchX = 0;
    TLayoutVariant v = Candidate(1, true, 1);
    EXPECT_FALSE(ComputeVariant(v));
    // And the connector test comes before it.
    ConnectorType = 7;
    v = Candidate(1, true, 1);
    EXPECT_FALSE(ComputeVariant(v));
}

struct ErrorCase {
    const char* what;
    // Changes the loaded example in the store; a plain function pointer, so the lambdas in the
    // table can't capture anything.
    void (*setUp)();
    Kind kind;
};

// The kind depends on the step that fails first. SizeX 100 leaves a remainder of exactly 0, which
// isn't a misfit, so pitch 0 then gives 0/0. PitchX -50 gives Nx = 0 and so P = 0, and the failure
// moves to IcCount / P. In the "Nx + 1" case the quotient 2147483647.25 still truncates to
// INT32_MAX, and adding 1 is what fails.
const ErrorCase kErrorCases[] = {
    {"PitchX 0", [] { CurrentIc.PitchX = 0; }, Kind::ZeroDivide},
    {"PitchY 0", [] { CurrentIc.PitchY = 0; }, Kind::ZeroDivide},
    {"0/0 along X", [] { CurrentIc.SizeX = 100; CurrentIc.PitchX = 0; }, Kind::InvalidOp},
    {"P = 0", [] { CurrentIc.PitchX = -50; }, Kind::ZeroDivide},          // trunc(−1.61) + 1 = 0
    {"P = 0, no ICs", [] { CurrentIc.PitchX = -50; IcCount = 0; }, Kind::InvalidOp},
    {"trunc beyond 32 bits", [] { CurrentIc.PitchX = 1e-20L; }, Kind::IntRange},
    {"Nx + 1 beyond 32 bits", [] { CurrentIc.PitchX = 80.5L / 2147483647.25L; }, Kind::IntRange},
    {"Nx × Ny beyond 32 bits",
     [] {
         // 80.5 and 93.2 are what is left after the first IC on each axis, so both counts become
         // 99999 + 1. Each fits, but their product 10^10 doesn't.
         CurrentIc.PitchX = 80.5L / 99999.5L;
         CurrentIc.PitchY = 93.2L / 99999.5L;
     },
     Kind::IntRange},
    {"round beyond 32 bits", // P = −1, 2^31 + 0.5 cells
     [] {
         // trunc(80.5 / -35) + 1 = -1 and trunc(93.2 / 1000) + 1 = 1, so P = -1 and the quotient
         // is +2^31, too large to round into 32 bits.
         CurrentIc.PitchX = -35;
         CurrentIc.PitchY = 1000;
         IcCount = INT32_MIN;
     },
     Kind::IntRange},
    {"real overflow",
     [] {
         // The mass alone is finite. The small pitches put roughly 750000 ICs on a board, and
         // multiplying by that count takes the board's IC mass past the long double range.
         CurrentIc.PitchX = 0.1L;
         CurrentIc.PitchY = 0.1L;
         CurrentIc.Mass = 1e4932L;
     },
     Kind::Overflow},
    {"infinite input", [] { CurrentIc.SizeX = std::numeric_limits<long double>::infinity(); }, Kind::Overflow},
    {"NaN input", [] { BoardThickness = std::numeric_limits<long double>::quiet_NaN(); }, Kind::InvalidOp},
};

TEST_F(ComputeTest, ArithmeticErrorsThrow)
{
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so the store is rebuilt here; otherwise one case's
        // change would carry over into the next.
        ResetDesignStore();
        LoadWorkedExample();
        c.setUp();
        TLayoutVariant v = Candidate(1, true, 1);
        try {
            ComputeVariant(v);
            ADD_FAILURE() << "no error";
        } catch (const EArithmeticError& e) {
            EXPECT_EQ(e.kind(), c.kind);
        }
    }
}

TEST(ArithmeticErrorTest, MessagesAreRussian)
{
    // The texts are compared byte for byte, so this source and the messages must share one
    // encoding.
    EXPECT_STREQ(EArithmeticError(Kind::ZeroDivide).what(), "Деление на ноль");
    EXPECT_STREQ(EArithmeticError(Kind::InvalidOp).what(), "Недопустимая операция с плавающей точкой");
    EXPECT_STREQ(EArithmeticError(Kind::Overflow).what(), "Переполнение при операции с плавающей точкой");
    EXPECT_STREQ(EArithmeticError(Kind::IntRange).what(), "Выход целого значения за допустимый диапазон");
}

} // namespace
