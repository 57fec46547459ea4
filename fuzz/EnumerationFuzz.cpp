// The whole enumeration over arbitrary input data, as far as the wizard lets
// them through: any count, any finite real in every typed field, every
// catalogue choice. Whatever the data, the enumeration either finishes or
// stops with EArithmeticError, and it never stores an infinity or a NaN; the
// variants it keeps are real layouts: one per board size in ascending order,
// of the chosen construction type, each fitting its housing and its connector.
#include <cmath>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "design/Maindef.h"

namespace {

// Stores the decoded inputs, all but the cell spacing, which is returned: its
// store may refuse it.
Extended LoadInputs(TFuzzInput& in)
{
    ResetDesignStore();
    IcCount = in.Count();
    PackageIndex = in.Byte() % PackageRowCount;
    CurrentIc.SizeX = in.FiniteExtended();
    CurrentIc.SizeY = in.FiniteExtended();
    CurrentIc.PitchX = in.FiniteExtended();
    CurrentIc.PitchY = in.FiniteExtended();
    CurrentIc.Mass = in.FiniteExtended();
    CurrentIc.MarginX = in.FiniteExtended();
    CurrentConnector.Length = in.FiniteExtended();
    CurrentConnector.Width = in.FiniteExtended();
    CurrentConnector.Height = in.FiniteExtended();
    CurrentConnector.Mass = in.FiniteExtended();
    CurrentControl.Width = in.FiniteExtended();
    CurrentControl.Height = in.FiniteExtended();
    CurrentControl.Mass = in.FiniteExtended();
    BoardThickness = in.FiniteExtended();
    const Extended spacing = in.FiniteExtended();
    ConnectorType = 1 + in.Byte() % ConnectorCount;
    ControlType = 1 + in.Byte() % ControlElementCount;
    ConstructionType = 1 + in.Byte() % 2;
    Phi1 = in.FiniteExtended();
    Phi2 = in.FiniteExtended();
    Phi3 = in.FiniteExtended();
    Phi8 = in.FiniteExtended();
    return spacing;
}

bool SchemeOfConstruction(int32_t scheme)
{
    return ConstructionType == 1 ? (scheme == 1 || scheme == 3) : (scheme == 4 || scheme == 5);
}

// Stored values are checked whether or not the rating ran: an abandoned
// enumeration leaves what it wrote before the error.
void CheckVariant(int32_t k)
{
    const TLayoutVariant& v = Variants[static_cast<size_t>(k)];
    const Extended reals[] = {v.PackageB, v.PackageL, v.PackageH,         v.InnerB,      v.InnerL,
                              v.InnerH,   v.Mass,     v.Volume,           v.FailureIntensity, v.QualityIndex};
    for (const Extended r : reals)
        FUZZ_CHECK(std::isfinite(r), "variant %d holds %Lg", k, r);
    FUZZ_CHECK(v.BoardSizeIndex >= 1 && v.BoardSizeIndex <= BoardSizeCount, "variant %d: board row %d", k,
               v.BoardSizeIndex);
    if (k > 1)
        FUZZ_CHECK(v.BoardSizeIndex > Variants[static_cast<size_t>(k - 1)].BoardSizeIndex,
                   "variant %d: board row %d after %d", k, v.BoardSizeIndex,
                   Variants[static_cast<size_t>(k - 1)].BoardSizeIndex);
    FUZZ_CHECK(v.ConstructionType == ConstructionType && SchemeOfConstruction(v.LayoutScheme),
               "variant %d: scheme %d of construction type %d", k, v.LayoutScheme, ConstructionType);

    const auto row = static_cast<size_t>(v.BoardSizeIndex);
    const Extended lx = v.ConnectorHorizontal ? BoardSizeX[row] : BoardSizeY[row];
    FUZZ_CHECK(ConnectorTable[static_cast<size_t>(ConnectorType)].Length <= lx,
               "variant %d: the connector is longer than the board side %Lg", k, lx);

    FUZZ_CHECK(v.HousingIndex >= 1 && v.HousingIndex <= HousingCount, "variant %d: housing %d", k,
               v.HousingIndex);
    const auto h = static_cast<size_t>(v.HousingIndex);
    FUZZ_CHECK(v.InnerL < HousingL[h] && v.InnerB < HousingB[h] && v.InnerH < HousingH[h],
               "variant %d: inner space %Lg x %Lg x %Lg does not fit housing %d", k, v.InnerL, v.InnerB,
               v.InnerH, v.HousingIndex);

    for (size_t j = 1; j <= 3; ++j)
        FUZZ_CHECK(std::isfinite(NormalizedValues[static_cast<size_t>(k)][j]),
                   "variant %d: normalised value %zu is %Lg", k, j, NormalizedValues[static_cast<size_t>(k)][j]);
}

void CheckVariants(bool rated)
{
    FUZZ_CHECK(VariantCount >= 0 && VariantCount <= BoardSizeCount, "%d variants", VariantCount);
    for (int32_t k = 1; k <= VariantCount; ++k)
        CheckVariant(k);
    if (!rated)
        return;
    // Each criterion is divided by its largest value, which itself becomes
    // exactly 1 - unless every value lies below the search's start of -1e30
    // (absurd negative masses), when the start value stands in for the largest.
    for (size_t j = 1; j <= 3 && VariantCount > 0; ++j) {
        bool largestIsOne = false;
        bool aboveStart = false;
        for (int32_t k = 1; k <= VariantCount; ++k) {
            const TLayoutVariant& v = Variants[static_cast<size_t>(k)];
            const Extended criterion = j == 1 ? v.Mass : j == 2 ? v.Volume : v.FailureIntensity;
            aboveStart = aboveStart || criterion > -1e30L;
            largestIsOne = largestIsOne || NormalizedValues[static_cast<size_t>(k)][j] == 1.0L;
        }
        FUZZ_CHECK(largestIsOne || !aboveStart, "criterion %zu: no variant has the normalised value 1", j);
    }
}

// The first variant of least quality index, also when every index lies at 1e30
// or above (weights that large); with no variant the number stays as it was.
void CheckBestVariant()
{
    const int32_t before = BestVariant;
    FUZZ_CHECK(FindBestVariant(), "FindBestVariant returned false");
    if (VariantCount == 0) {
        FUZZ_CHECK(BestVariant == before, "best variant moved from %d to %d", before, BestVariant);
        return;
    }
    FUZZ_CHECK(BestVariant >= 1 && BestVariant <= VariantCount, "best variant %d of %d", BestVariant,
               VariantCount);
    const Extended best = Variants[static_cast<size_t>(BestVariant)].QualityIndex;
    for (int32_t k = 1; k <= VariantCount; ++k) {
        const Extended q = Variants[static_cast<size_t>(k)].QualityIndex;
        FUZZ_CHECK(k < BestVariant ? q > best : q >= best, "best variant %d (K %Lg), variant %d has K %Lg",
                   BestVariant, best, k, q);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzInput in(data, size);
    const Extended spacing = LoadInputs(in);
    try {
        CellSpacing = spacing;
    } catch (const EArithmeticError&) {
        return 0; // too large for the spacing's format: the wizard reports it and stays on its page
    }

    bool finished = false;
    try {
        EnumerateVariants();
        finished = true;
    } catch (const EArithmeticError&) {
        // Abandoned: the variants appended before the error stay, unrated.
    }
    CheckVariants(finished);
    if (finished)
        CheckBestVariant();
    return 0;
}
