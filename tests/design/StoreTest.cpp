// The store: tables, initial values, reset, utilities, the 40-bit spacing.
#include <cmath>
#include <climits>
#include <limits>

#include "DesignTestSupport.h"

namespace {

using Kind = EArithmeticError::Kind;

// Characters of a UTF-8 text.
size_t CharCount(const std::string& s)
{
    // Each UTF-8 character has exactly one byte that is not of the form 10xxxxxx, so counting
    // those bytes counts characters. "2К   " is six bytes, since К takes two, but five characters.
    size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

TEST_F(DesignTest, PackageTableCountsFromZero)
{
    const TIcPackage& first = PackageTable[0];
    EXPECT_EQ(first.Name, "2102");
    EXPECT_EQ(first.Pins, 8);
    EXPECT_EQ(first.SizeX, 19.5L);
    // Exact comparison works because the literal is a long double like the field; 6.8 without the
    // L would be a different value.
    EXPECT_EQ(first.SizeY, 6.8L);
    EXPECT_EQ(first.Height, 5.0L);
    EXPECT_EQ(first.PitchX, 22.5L);
    EXPECT_EQ(first.PitchY, 12.5L);
    EXPECT_EQ(first.Mass, 1.1L);
    EXPECT_EQ(first.MarginX, 5.0L);
    const TIcPackage& last = PackageTable[28];
    EXPECT_EQ(last.Name, "5122");
    EXPECT_EQ(last.Pins, 24);
    EXPECT_EQ(last.Mass, 0.65L);
    EXPECT_EQ(PackageTable[14].Height, 2.3L);
    // The rows of one name are consecutive in ascending order of pins.
    for (size_t r = 1; r < PackageTable.size(); ++r) {
        // Strictly greater, so two rows with the same name and the same number of pins fail too.
        if (PackageTable[r].Name == PackageTable[r - 1].Name) {
            EXPECT_GT(PackageTable[r].Pins, PackageTable[r - 1].Pins) << r;
        }
        // Looks at the rows before the direct neighbour. If the name of row r already occurs
        // there, row r - 1 must carry it as well, so a name cannot return after a gap: names A, B,
        // A fail at r = 2 with q = 0.
        for (size_t q = 0; q + 1 < r; ++q) {
            if (PackageTable[q].Name == PackageTable[r].Name) {
                EXPECT_EQ(PackageTable[r - 1].Name, PackageTable[r].Name) << r;
            }
        }
    }
}

TEST_F(DesignTest, OneBasedTables)
{
    // These tables are addressed from 1, unlike PackageTable, whose first row is 0.
    EXPECT_EQ(BoardSizeX[1], 110.0L);
    EXPECT_EQ(BoardSizeY[1], 135.0L);
    EXPECT_EQ(BoardSizeX[7], 75.0L);
    EXPECT_EQ(BoardSizeY[7], 170.0L);
    EXPECT_EQ(BoardSizeX[13], 170.0L);
    EXPECT_EQ(BoardSizeY[13], 200.0L);
    EXPECT_EQ(HousingL[1], 250.0L);
    EXPECT_EQ(HousingB[2], 90.5L);
    EXPECT_EQ(HousingL[24], 497.0L);
    EXPECT_EQ(HousingB[24], 257.0L);
    for (size_t h = 1; h <= 24; ++h)
        EXPECT_EQ(HousingH[h], 194.0L);
    EXPECT_EQ(ConnectorTable[1].Name, "ГРПМШ1-45");
    EXPECT_EQ(ConnectorTable[1].Length, 102.0L);
    EXPECT_EQ(ConnectorTable[7].Name, "ГРПП72");
    EXPECT_EQ(ConnectorTable[7].Length, 155.0L);
    EXPECT_EQ(ConnectorTable[9].Name, "Каб. тканый");
    EXPECT_EQ(ConnectorTable[2].Mass, 49.6L);
    EXPECT_EQ(ControlElementTable[1].Name, "Колодка");
    EXPECT_EQ(ControlElementTable[2].Name, "Конт. площ.");
    // The contact pad adds no height, so with this element the connector alone decides how tall a
    // cell is.
    EXPECT_EQ(ControlElementTable[2].Height, 0.0L);
}

TEST_F(DesignTest, HousingNineHasFiveCharacters)
{
    // Names are padded with spaces to a fixed width, and the spaces are part of the value. This
    // one has three where its neighbours' pattern would give two.
    EXPECT_EQ(HousingNames[9], "2К   ");
    EXPECT_EQ(CharCount(HousingNames[9]), 5u);
    for (size_t h = 1; h <= 24; ++h)
        if (h != 9) {
            // Counted in characters, not bytes: "1,5М" fills the four places without padding
            // although it takes five bytes.
            EXPECT_EQ(CharCount(HousingNames[h]), 4u) << h;
        }
    EXPECT_EQ(HousingNames[1], "1М  ");
    EXPECT_EQ(HousingNames[2], "1,5М");
    EXPECT_EQ(HousingNames[24], "4Д  ");
}

void Scribble()
{
    // Gives the fields that ExpectInitialValues checks a value other than their initial one; just
    // the IC name is left alone. Without that difference a reset that skipped a field would go
    // unnoticed, so a field added to one function belongs in the other too.
    IcCount = 5;
    PackageIndex = 3;
    ConstructionType = 2;
    ConnectorType = 4;
    ControlType = 2;
    BoardThickness = 2;
    CellSpacing = 9.0L;
    // Zero is the changed value here, because these weights start at 1.
    Phi1 = Phi2 = Phi3 = Phi8 = 0;
    CurrentIc.PitchX = 1;
    CurrentConnector.Mass = 1;
    CurrentControl.Width = 1;
    Variants[3].Nx = 7;
    VariantCount = 3;
    BestVariant = 2;
    NormalizedValues[2][3] = 1;
    ResultsReady = true;
    HighlightRow = 2;
    SketchVariant = 2;
    CalcWindowShown = true;
    Area2V[10] = 1;
    Pins1H[1] = 1;
}

void ExpectInitialValues()
{
    EXPECT_EQ(IcCount, 0);
    EXPECT_EQ(PackageIndex, 0);
    EXPECT_EQ(ConstructionType, 0);
    EXPECT_EQ(ConnectorType, 0);
    EXPECT_EQ(ControlType, 0);
    EXPECT_EQ(BoardThickness, 0.0L);
    // The cast turns the 40-bit type into a plain long double before the macro compares and prints
    // it.
    EXPECT_EQ(static_cast<long double>(CellSpacing), 0.0L);
    EXPECT_EQ(Phi1, 1.0L);
    EXPECT_EQ(Phi2, 1.0L);
    EXPECT_EQ(Phi3, 1.0L);
    EXPECT_EQ(Phi8, 1.0L);
    EXPECT_EQ(CurrentIc.PitchX, 0.0L);
    EXPECT_TRUE(CurrentIc.Name.empty());
    EXPECT_EQ(CurrentConnector.Mass, 0.0L);
    EXPECT_EQ(CurrentControl.Width, 0.0L);
    EXPECT_EQ(Variants[3].Nx, 0);
    EXPECT_EQ(VariantCount, 0);
    // BestVariant and HighlightRow start at 1000 rather than 0, whereas SketchVariant starts at 0.
    EXPECT_EQ(BestVariant, 1000);
    EXPECT_EQ(NormalizedValues[2][3], 0.0L);
    EXPECT_FALSE(ResultsReady);
    EXPECT_EQ(HighlightRow, 1000);
    EXPECT_EQ(SketchVariant, 0);
    EXPECT_FALSE(CalcWindowShown);
    EXPECT_EQ(Area2V[10], 0.0L);
    EXPECT_EQ(Pins1H[1], 0.0L);
}

TEST(DesignStoreTest, InitialValuesAndReset)
{
    // This test may run first in its process: the store starts with its initial values.
    ExpectInitialValues();
    // Order matters: the first check sees the store as found, then it is dirtied, and only after
    // that does the same check prove that the reset restores it.
    Scribble();
    ResetDesignStore();
    ExpectInitialValues();
}

TEST_F(DesignTest, IncrementAndGet)
{
    int32_t n = 0;
    EXPECT_EQ(IncrementAndGet(n), 1);
    EXPECT_EQ(IncrementAndGet(n), 2);
    EXPECT_EQ(n, 2);
    n = -1;
    EXPECT_EQ(IncrementAndGet(n), 0);
    n = INT32_MAX;
    // At the top of the range the call must throw instead of wrapping, and the next check shows
    // that the counter keeps its value.
    EXPECT_THROW(IncrementAndGet(n), EArithmeticError);
    EXPECT_EQ(n, INT32_MAX);
}

TEST_F(DesignTest, AddTo)
{
    // 1.5, 2.25 and 3.75 are exact in binary, so the sums can be compared for equality.
    long double x = 1.5L;
    AddTo(x, 2.25L);
    EXPECT_EQ(x, 3.75L);
    AddTo(x, -3.75L);
    EXPECT_EQ(x, 0.0L);
    x = std::numeric_limits<long double>::max();
    try {
        // The doubled maximum is not representable. The error must be raised before the target is
        // written, because x is expected below to hold its old value.
        AddTo(x, x);
        ADD_FAILURE() << "no error";
    } catch (const EArithmeticError& e) {
        EXPECT_EQ(e.kind(), Kind::Overflow);
    }
    EXPECT_EQ(x, std::numeric_limits<long double>::max());
}

// ---- The 40-bit spacing.

long double Rounded(long double x) { return TReal40::RoundTo40Bits(x); }

TEST(Real40Test, RoundsToFortyBitsTiesAwayFromZero)
{
    // With 40 significant bits the leading one of 1.0 leaves 39 fraction bits, so neighbouring
    // values above 1 are 2^-39 apart.
    const long double ulpAtOne = std::ldexp(1.0L, -39);
    // The inputs need more than 40 bits but fit the 64 of the extended type, so ties are exact.
    // "tie up" separates the rule from ties-to-even, which would return 1. "largest stored" is
    // 2^127 - 2^87, as values just under 2^127 are 2^87 apart. Anything under 2^-128 in these rows
    // becomes 0.
    const struct {
        const char* what;
        long double in, out;
    } cases[] = {
        {"7", 7, 7},
        {"8.5", 8.5L, 8.5L},
        {"zero", 0, 0},
        {"negative zero", -0.0L, 0},
        {"tie up", 1 + ulpAtOne / 2, 1 + ulpAtOne},
        {"tie down in magnitude", -(1 + ulpAtOne / 2), -(1 + ulpAtOne)},
        {"below half", 1 + ulpAtOne / 4, 1},
        {"above half", 1 + ulpAtOne * 3 / 4, 1 + ulpAtOne},
        {"odd tie goes away too", 1 + ulpAtOne * 3 / 2, 1 + 2 * ulpAtOne},
        {"carry into the exponent", 2 - ulpAtOne / 4, 2},
        {"smallest stored", std::ldexp(1.0L, -128), std::ldexp(1.0L, -128)},
        {"below 2^-128", std::ldexp(1.0L, -129), 0},
        {"negative below 2^-128", -std::ldexp(1.0L, -129), 0},
        {"largest stored", std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87), std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const long double r = Rounded(c.in);
        EXPECT_EQ(r, c.out);
        // The equality above accepts -0.0 as 0, so the sign is checked separately for the negative
        // inputs that end in zero.
        EXPECT_FALSE(std::signbit(r) && r == 0);
    }
}

TEST(Real40Test, SevenPointThree)
{
    const TReal40 spacing = 7.3L;
    const long double held = spacing;
    // Exact: the 40-bit neighbour of 7.3 has 37 fraction bits.
    EXPECT_EQ(held, std::round(7.3L * std::ldexp(1.0L, 37)) / std::ldexp(1.0L, 37));
    // The error of about 2.91e-12 stays under half a step, 2^-38 or about 3.6e-12, as rounding to
    // nearest demands.
    EXPECT_GT(held - 7.3L, 2.9e-12L);
    EXPECT_LT(held - 7.3L, 3.0e-12L);
}

TEST(Real40Test, OverflowAtTwoToThe127)
{
    // The limit applies after rounding: the long double just under 2^127 is itself below it, but
    // its 40-bit rounding carries to 2^127.
    const long double cases[] = {
        std::ldexp(1.0L, 127),
        -std::ldexp(1.0L, 127),
        std::nextafter(std::ldexp(1.0L, 127), 0.0L), // rounds up to 2^127
        std::numeric_limits<long double>::max(),
        std::numeric_limits<long double>::infinity(),
    };
    for (const long double x : cases) {
        try {
            // Declared first and assigned afterwards, the same way CellSpacing takes its values.
            TReal40 r;
            r = x;
            ADD_FAILURE() << static_cast<double>(x);
        } catch (const EArithmeticError& e) {
            EXPECT_EQ(e.kind(), Kind::Overflow);
        }
    }
    EXPECT_THROW(Rounded(std::numeric_limits<long double>::quiet_NaN()), EArithmeticError);
    // A failed store keeps the old value.
    CellSpacing = 8.5L;
    // The range check must come before the write, so the 8.5 stored above survives the throw.
    EXPECT_THROW(CellSpacing = std::ldexp(1.0L, 130), EArithmeticError);
    EXPECT_EQ(static_cast<long double>(CellSpacing), 8.5L);
    // This is a plain TEST on global state. Left at 8.5, the spacing would fail the first check of
    // InitialValuesAndReset if that ran later in the same process.
    ResetDesignStore();
}

} // namespace
