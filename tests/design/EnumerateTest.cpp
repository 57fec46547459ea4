// EnumerateVariants, RateVariants and FindBestVariant.
#include <cmath>
#include <vector>

#include "DesignTestSupport.h"

namespace {

using Kind = EArithmeticError::Kind;

// QualityIndex is left out on purpose: a variant from the list has been rated, while one
// recomputed by FirstAccepted has not. The rest must match exactly.
void ExpectSameVariant(const TLayoutVariant& a, const TLayoutVariant& b)
{
    EXPECT_EQ(a.BoardSizeIndex, b.BoardSizeIndex);
    EXPECT_EQ(a.ConnectorHorizontal, b.ConnectorHorizontal);
    EXPECT_EQ(a.ConstructionType, b.ConstructionType);
    EXPECT_EQ(a.LayoutScheme, b.LayoutScheme);
    EXPECT_EQ(a.Nx, b.Nx);
    EXPECT_EQ(a.Ny, b.Ny);
    EXPECT_EQ(a.CellCount, b.CellCount);
    EXPECT_EQ(a.PackageB, b.PackageB);
    EXPECT_EQ(a.PackageL, b.PackageL);
    EXPECT_EQ(a.PackageH, b.PackageH);
    EXPECT_EQ(a.InnerB, b.InnerB);
    EXPECT_EQ(a.InnerL, b.InnerL);
    EXPECT_EQ(a.InnerH, b.InnerH);
    EXPECT_EQ(a.HousingIndex, b.HousingIndex);
    EXPECT_EQ(a.Mass, b.Mass);
    EXPECT_EQ(a.Volume, b.Volume);
    EXPECT_EQ(a.FailureIntensity, b.FailureIntensity);
}

// The first accepted candidate of a board row, in enumeration order, or none (row 0).
TLayoutVariant FirstAccepted(int32_t row)
{
    const int32_t first = ConstructionType == 1 ? 1 : 4;
    const int32_t second = ConstructionType == 1 ? 3 : 5;
    // The order decides which variant is kept: both schemes are tried with the connector not
    // horizontal before the board is turned. The expected lists below depend on it.
    for (const bool horizontal : {false, true}) {
        for (const int32_t scheme : {first, second}) {
            TLayoutVariant v = Candidate(row, horizontal, scheme);
            // Candidate derives the type from the scheme; the store's value is put in its place,
            // so the comparison is with the type in force.
            v.ConstructionType = ConstructionType;
            if (ComputeVariant(v))
                return v;
        }
    }
    return TLayoutVariant{};
}

struct Expected {
    int32_t row;
    bool horizontal;
    int32_t scheme;
};

class EnumerateTest : public DesignTest {
protected:
    void SetUp() override
    {
        DesignTest::SetUp();
        LoadWorkedExample();
    }

    void ExpectList(const std::vector<Expected>& expected)
    {
        // Stops this helper before the loop can index past either list.
        ASSERT_EQ(VariantCount, static_cast<int32_t>(expected.size()));
        // Variants counts from 1 and the expected vector from 0, hence the k - 1.
        for (size_t k = 1; k <= expected.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "variant " << k);
            const TLayoutVariant& v = Variants[k];
            EXPECT_EQ(v.BoardSizeIndex, expected[k - 1].row);
            EXPECT_EQ(v.ConnectorHorizontal, expected[k - 1].horizontal);
            EXPECT_EQ(v.LayoutScheme, expected[k - 1].scheme);
            EXPECT_EQ(v.ConstructionType, ConstructionType);
            // Recomputes the row from the present store, so the inputs must not change between
            // EnumerateVariants and this call.
            ExpectSameVariant(v, FirstAccepted(v.BoardSizeIndex));
        }
    }
};

TEST_F(EnumerateTest, ConstructionType1KeepsTheFirstAcceptedCandidateOfEachRow)
{
    EnumerateVariants();
    // Row 2 (false, 1) has InnerH 248: the next candidate (false, 3) is kept; on row 13
    // both "false" candidates are too high and (true, 1) is kept.
    ExpectList({{1, false, 1}, {2, false, 3}, {3, false, 1}, {4, false, 1}, {5, false, 3},
                {6, false, 3}, {7, false, 1}, {8, false, 1}, {9, false, 1}, {10, false, 1},
                {11, false, 1}, {12, false, 1}, {13, true, 1}});
}

TEST_F(EnumerateTest, ConstructionType2UsesSchemes4And5)
{
    // Row 2 now keeps its first candidate: scheme 4 takes the height from Ly + 30, where scheme 1
    // took it from Lx + 8 = 248, too high for the housings.
    ConstructionType = 2;
    EnumerateVariants();
    // On row 13 only the fourth candidate (true, 5) fits a housing.
    ExpectList({{1, false, 4}, {2, false, 4}, {3, false, 4}, {4, false, 4}, {5, false, 4},
                {6, false, 4}, {7, false, 4}, {8, false, 4}, {9, false, 4}, {10, false, 4},
                {11, false, 4}, {12, false, 4}, {13, true, 5}});
    EXPECT_EQ(Variants[7].HousingIndex, 9); // "2К   "
}

TEST_F(EnumerateTest, LongConnectorOnlyAlongTheLongerSide)
{
    ConnectorType = 7; // ГРПП72, 155 mm: rows 1, 3 and 4 have both sides shorter
    for (const int32_t type : {1, 2}) {
        SCOPED_TRACE(type);
        ConstructionType = type;
        EnumerateVariants();
        ASSERT_EQ(VariantCount, 10);
        // Refused rows leave no gaps. The list begins with rows 2, 5, 6 and 7, so index 4 holds
        // row 7, and an index is not a row number.
        EXPECT_EQ(Variants[1].BoardSizeIndex, 2); // entries move up
        EXPECT_EQ(Variants[4].BoardSizeIndex, 7);
        EXPECT_FALSE(Variants[4].ConnectorHorizontal); // Lx 170, not 75
        for (int32_t k = 1; k <= VariantCount; ++k) {
            const int32_t row = Variants[static_cast<size_t>(k)].BoardSizeIndex;
            EXPECT_TRUE(row != 1 && row != 3 && row != 4) << row;
            ExpectSameVariant(Variants[static_cast<size_t>(k)], FirstAccepted(row));
        }
    }
}

TEST_F(EnumerateTest, UnknownConstructionTypeOrNoFitGivesNoVariant)
{
    // Marker values, planted to show that a run without variants leaves old entries as they are.
    // VariantCount is what tells which entries count.
    Variants[1].Nx = 77;
    NormalizedValues[1][1] = 42;
    BestVariant = 5;
    ConstructionType = 0;
    EnumerateVariants();
    EXPECT_EQ(VariantCount, 0);
    ConstructionType = 1;
    IcCount = 100000; // no housing is deep enough
    EnumerateVariants();
    EXPECT_EQ(VariantCount, 0);
    EXPECT_EQ(Variants[1].Nx, 77); // never written, never read
    EXPECT_EQ(NormalizedValues[1][1], 42.0L);
    // An empty list still returns true and leaves BestVariant at 5, so the result doesn't tell
    // whether there was anything to choose from.
    EXPECT_TRUE(FindBestVariant());
    EXPECT_EQ(BestVariant, 5);
}

TEST_F(EnumerateTest, RatingNormalisesAndWeighsInOrder)
{
    // Three different weights, so that a weight applied to the wrong column changes the sum.
    Phi1 = 0.3L;
    Phi2 = 2;
    Phi3 = 5;
    Phi8 = 1000; // takes no part
    EnumerateVariants();
    ASSERT_EQ(VariantCount, 13);
    // Column maxima, found here independently of RateVariants; index 0 is unused, to match columns
    // 1 to 3.
    long double most[4] = {0, -1e30L, -1e30L, -1e30L};
    for (size_t k = 1; k <= 13; ++k) {
        most[1] = std::fmax(most[1], Variants[k].Mass);
        most[2] = std::fmax(most[2], Variants[k].Volume);
        most[3] = std::fmax(most[3], Variants[k].FailureIntensity);
    }
    for (size_t k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        const TLayoutVariant& v = Variants[k];
        const long double n1 = v.Mass / most[1], n2 = v.Volume / most[2], n3 = v.FailureIntensity / most[3];
        EXPECT_EQ(NormalizedValues[k][1], n1);
        EXPECT_EQ(NormalizedValues[k][2], n2);
        EXPECT_EQ(NormalizedValues[k][3], n3);
        // The comparison is exact, so the products are added in column order starting from 0, and
        // the weights are read from the store instead of being repeated as literals.
        EXPECT_EQ(v.QualityIndex, ((0 + n1 * Phi1) + n2 * Phi2) + n3 * Phi3);
        EXPECT_GT(n1, 0);
        EXPECT_LE(n1, 1);
    }
    EXPECT_EQ(NormalizedValues[7][3], 1.0L); // row 7 has the most cells (5)
}

TEST_F(EnumerateTest, WorkedExampleBestVariant)
{
    EnumerateVariants();
    EXPECT_EQ(BestVariant, 1000); // only FindBestVariant sets it
    EXPECT_TRUE(FindBestVariant());
    EXPECT_EQ(BestVariant, 10);
    // The least index wins: a lower mass, volume or failure intensity makes a variant better.
    for (int32_t k = 1; k <= VariantCount; ++k)
        EXPECT_GE(Variants[static_cast<size_t>(k)].QualityIndex, Variants[10].QualityIndex);
    // A new enumeration keeps the old best until the next search.
    ConstructionType = 2;
    EnumerateVariants();
    EXPECT_EQ(BestVariant, 10);
}

TEST_F(EnumerateTest, AllWeightsZero)
{
    Phi1 = Phi2 = Phi3 = 0;
    EnumerateVariants();
    ASSERT_EQ(VariantCount, 13);
    for (size_t k = 1; k <= 13; ++k)
        EXPECT_EQ(Variants[k].QualityIndex, 0.0L);
    // With equal indices throughout, the search keeps the first variant it meets.
    FindBestVariant();
    EXPECT_EQ(BestVariant, 1);
}

void SetVariant(size_t k, long double mass, long double volume, long double failure)
{
    // Clears what an earlier use left in the entry, then sets the three values that rating reads.
    // The caller must set VariantCount itself.
    Variants[k] = TLayoutVariant{};
    Variants[k].Mass = mass;
    Variants[k].Volume = volume;
    Variants[k].FailureIntensity = failure;
}

TEST_F(DesignTest, SingleVariantHasIndexThree)
{
    SetVariant(1, 1.8L, 0.009L, 0.0004L);
    VariantCount = 1;
    // Each value is its own column maximum, so the ratios are 1, and with the store's starting
    // weights they add up to 3.
    RateVariants();
    EXPECT_EQ(Variants[1].QualityIndex, 3.0L);
    for (size_t j = 1; j <= 3; ++j)
        EXPECT_EQ(NormalizedValues[1][j], 1.0L);
}

TEST_F(DesignTest, DominatingVariantIsBest)
{
    // The second variant has exactly half of each value, so its ratios are 0.5 without rounding
    // error and the sum is 3 × 0.5 = 1.5.
    SetVariant(1, 2, 0.02L, 0.0004L);
    SetVariant(2, 1, 0.01L, 0.0002L);
    VariantCount = 2;
    RateVariants();
    EXPECT_EQ(Variants[1].QualityIndex, 3.0L);
    EXPECT_EQ(Variants[2].QualityIndex, 1.5L);
    FindBestVariant();
    EXPECT_EQ(BestVariant, 2);
}

TEST_F(DesignTest, RateVariantsWithNoVariantDoesNothing)
{
    // With a count of 0 even entry 1 lies outside the list; the markers show that rating respects
    // the count.
    NormalizedValues[1][1] = 42;
    Variants[1].QualityIndex = 7;
    RateVariants();
    EXPECT_EQ(NormalizedValues[1][1], 42.0L);
    EXPECT_EQ(Variants[1].QualityIndex, 7.0L);
}

TEST_F(DesignTest, BestVariantTiesAndLimits)
{
    const struct {
        std::vector<long double> quality;
        int32_t best;
    } cases[] = {
        {{1, 2, 3}, 1},
        {{3, 2, 2}, 2},   // equal least: the lower index
        {{2, 2, 2}, 1},
        {{5, 4, 3, 0}, 4},
        {{-1, 0}, 1},
        {{1e30L, 2e30L}, 1},    // weights of 1e30 or more: still the least
        {{3e30L, 2e30L, 2e30L}, 2},
        {{}, 1000},             // no variant: unchanged
    };
    for (const auto& c : cases) {
        // Set again in each round, because the empty case leaves the old value standing.
        BestVariant = 1000;
        // Entries past the count keep values from earlier cases. The 0 left in entry 4 by {5, 4,
        // 3, 0} would win the later {3e30, 2e30, 2e30} case if the search read beyond
        // VariantCount.
        VariantCount = static_cast<int32_t>(c.quality.size());
        for (size_t k = 1; k <= c.quality.size(); ++k)
            Variants[k].QualityIndex = c.quality[k - 1];
        EXPECT_TRUE(FindBestVariant());
        EXPECT_EQ(BestVariant, c.best);
    }
}

// ---- Arithmetic errors stop the enumeration where they happen.

Kind EnumerationError()
{
    try {
        EnumerateVariants();
    } catch (const EArithmeticError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error";
    // Reached when nothing was thrown; the failure is already recorded, and no caller here expects
    // Overflow.
    return Kind::Overflow;
}

TEST_F(EnumerateTest, PitchZeroStopsAtTheFirstCandidate)
{
    // Column 1 of variant 1 is the first value rating writes, so the marker surviving shows that
    // rating didn't begin.
    NormalizedValues[1][1] = 42;
    CurrentIc.PitchX = 0;
    EXPECT_EQ(EnumerationError(), Kind::ZeroDivide);
    EXPECT_EQ(VariantCount, 0);
    EXPECT_EQ(NormalizedValues[1][1], 42.0L);
}

TEST_F(EnumerateTest, ErrorOnALaterRowKeepsTheVariantsBeforeIt)
{
    // Nx ≈ 0.7 × 2^31 on row 1 (Lx 135 and 110), beyond 2^31 on row 2 (Lx 240).
    CurrentIc.PitchX = 150.0L / 2147483648.0L;
    // Keeps Ny at 1, so that Nx × Ny stays in range on row 1. There Nx is about 105.5 / 150 × 2^31
    // = 1.5e9; on row 2 the factor is 210.5 / 150 = 1.4, and the truncation throws.
    CurrentIc.PitchY = 1000;
    NormalizedValues[1][1] = 42;
    EXPECT_EQ(EnumerationError(), Kind::IntRange);
    // The count already covers row 1 when row 2 fails, so a caller that catches the error finds a
    // valid but unrated list.
    ASSERT_EQ(VariantCount, 1);
    EXPECT_EQ(Variants[1].BoardSizeIndex, 1);
    EXPECT_EQ(Variants[1].Ny, 1);
    EXPECT_EQ(Variants[1].CellCount, 1); // 100 / 1.5e9 + 0.499999999999 rounds up
    EXPECT_EQ(Variants[1].QualityIndex, 0.0L); // RateVariants did not run
    EXPECT_EQ(NormalizedValues[1][1], 42.0L);
}

TEST_F(EnumerateTest, ZeroCellsFailInRatingAfterTheListIsFilled)
{
    // The housing still gives each variant mass and volume, so those columns divide normally; the
    // maximum of the failure column is 0, and that division is the one that throws.
    IcCount = 0; // every variant has 0 cells, so 0 failure intensity: 0/0
    EXPECT_EQ(EnumerationError(), Kind::InvalidOp);
    ASSERT_EQ(VariantCount, 13);
    for (size_t k = 1; k <= 13; ++k) {
        EXPECT_EQ(Variants[k].BoardSizeIndex, static_cast<int32_t>(k));
        EXPECT_EQ(Variants[k].CellCount, 0);
        EXPECT_EQ(Variants[k].FailureIntensity, 0.0L);
    }
    EXPECT_GT(NormalizedValues[1][1], 0.0L); // the division of the first variant's mass came first
}

} // namespace
