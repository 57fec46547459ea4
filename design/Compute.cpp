// The layout variant computation, the enumeration, normalisation and
// quality index. Every real expression is evaluated in extended precision
// in the written order through TCheckedReal, so a division by zero, a 0/0 or an
// overflow throws EArithmeticError where it happens instead of giving INF or NaN.
#include <vector>

#include "CheckedReal.h"
#include "Maindef.h"

namespace {

using R = TCheckedReal;

// The small decimal constants are the extended values nearest to the decimals.
constexpr long double kCellRounding = 0.499999999999L;
constexpr long double kMilli = 0.001L;
constexpr long double kWall = 0.004L;
constexpr long double kAngleWidth = 0.02L;
constexpr long double kSquareMm = 1e-6L;
constexpr long double kCubicMm = 1e-9L;
constexpr long double kCellFailure = 1e-4L;

bool SchemeOfType(int32_t constructionType, int32_t scheme)
{
    if (constructionType == 1)
        return scheme == 1 || scheme == 3;
    if (constructionType == 2)
        return scheme == 4 || scheme == 5;
    return false;
}

} // namespace

TBoardSides BoardSidesOf(const TLayoutVariant& variant)
{
    const auto i = static_cast<size_t>(variant.BoardSizeIndex);
    if (variant.ConnectorHorizontal)
        return {BoardSizeX.at(i), BoardSizeY.at(i)};
    return {BoardSizeY.at(i), BoardSizeX.at(i)};
}

Extended TallerPartHeight()
{
    return CurrentConnector.Height > CurrentControl.Height ? CurrentConnector.Height : CurrentControl.Height;
}

bool ComputeVariant(TLayoutVariant& v)
{
    // 1. Board dimensions; the connector lies along Lx.
    const TBoardSides board = BoardSidesOf(v);
    const R lx = board.Lx;
    const R ly = board.Ly;

    // 2. Connector fit, by the reference length.
    if (R(ConnectorTable.at(static_cast<size_t>(ConnectorType)).Length) > lx)
        return false;

    const R marginX = CurrentIc.MarginX;
    const R sizeX = CurrentIc.SizeX;
    const R sizeY = CurrentIc.SizeY;
    const R controlWidth = CurrentControl.Width;
    const R connectorWidth = CurrentConnector.Width;
    const R freeX = (lx - marginX * R(2)) - sizeX;
    const R freeY = ((ly - controlWidth) - connectorWidth) - sizeY;
    // The IC must fit along both axes (otherwise the counts divide by zero or go negative).
    if (freeX < R(0) || freeY < R(0))
        return false;

    // 3.-5. ICs along X, along Y, per board.
    v.Nx = CheckedAdd(CheckedTrunc((freeX / R(CurrentIc.PitchX)).value()), 1);
    v.Ny = CheckedAdd(CheckedTrunc((freeY / R(CurrentIc.PitchY)).value()), 1);
    const int32_t p = CheckedMul(v.Nx, v.Ny);

    // 6. Number of cells.
    v.CellCount = CheckedRound((R(IcCount) / R(p) + R(kCellRounding)).value());

    // 7. Cell pitch.
    const R hc = TallerPartHeight();
    const R cellPitch = hc + (R(static_cast<long double>(CellSpacing)) + (R(BoardThickness) + R(1.5L)));

    // 8. Package of cells.
    const R packageL = R(v.CellCount) * cellPitch;
    const R packageB = lx + R(8);
    const R packageH = ly;
    v.PackageL = packageL.value();
    v.PackageB = packageB.value();
    v.PackageH = packageH.value();

    // 9. Inner space by scheme.
    R innerB, innerH, innerL;
    switch (v.LayoutScheme) {
    case 1:
        innerB = packageH + R(30);
        innerH = packageB;
        innerL = packageL + R(50) + R(30);
        break;
    case 3:
        innerB = packageB;
        innerH = packageH + R(30);
        innerL = packageL + R(50) + R(30);
        break;
    case 4:
        innerB = packageL;
        innerH = packageH + R(30);
        innerL = packageB + R(50) + R(30);
        break;
    case 5:
        innerB = packageL;
        innerH = packageB;
        innerL = packageH + R(30) + R(50) + R(30);
        break;
    default:
        return false; // no other scheme exists
    }
    v.InnerB = innerB.value();
    v.InnerH = innerH.value();
    v.InnerL = innerL.value();

    // 10. The smallest housing that holds the block, strictly; the first of equal products.
    R least = R(1e30L);
    int32_t chosen = 0;
    for (size_t h = 1; h <= static_cast<size_t>(HousingCount); ++h) {
        if (innerL < R(HousingL[h]) && innerB < R(HousingB[h]) && innerH < R(HousingH[h])) {
            const R product = (R(HousingL[h]) * R(HousingB[h])) * R(HousingH[h]);
            if (product < least) {
                least = product;
                chosen = static_cast<int32_t>(h);
            }
        }
    }
    if (chosen == 0)
        return false;
    v.HousingIndex = chosen;
    const R l = HousingL[static_cast<size_t>(chosen)];
    const R h = HousingH[static_cast<size_t>(chosen)];
    const R b = HousingB[static_cast<size_t>(chosen)];

    // 11. Mass of one cell, kg.
    const R boardMass = (((R(BoardThickness) * R(2470)) * lx) * ly) * R(kCubicMm);
    const R cellMass = (((R(CurrentIc.Mass) * R(kMilli)) * R(p) + boardMass)
                        + R(CurrentConnector.Mass) * R(kMilli))
                       + R(CurrentControl.Mass) * R(kMilli);

    // 12. Mass of the housing, kg.
    const R wallMass = (((h * R(5400)) * b) * R(kSquareMm)) * R(kWall);
    const R angleMass = (((l * R(10800)) * R(kMilli)) * R(kAngleWidth)) * R(kMilli);
    const R switchingMass = (((l * R(2470)) * b) * R(kSquareMm)) * R(kWall);
    const R housingMass = (wallMass + angleMass) + switchingMass;

    // 13.-15.
    v.Mass = (R(v.CellCount) * cellMass + housingMass).value();
    v.Volume = (((l * h) * b) * R(kCubicMm)).value();
    v.FailureIntensity = (R(v.CellCount) * R(kCellFailure)).value();
    return true;
}

void EnumerateVariants()
{
    VariantCount = 0;
    std::vector<TLayoutVariant> accepted;
    accepted.reserve(4);
    for (int32_t row = 1; row <= BoardSizeCount; ++row) {
        accepted.clear();
        for (const bool horizontal : {false, true}) {
            for (int32_t scheme = 1; scheme <= 5; ++scheme) {
                if (!SchemeOfType(ConstructionType, scheme))
                    continue;
                TLayoutVariant candidate;
                candidate.BoardSizeIndex = row;
                candidate.ConnectorHorizontal = horizontal;
                candidate.ConstructionType = ConstructionType;
                candidate.LayoutScheme = scheme;
                if (ComputeVariant(candidate))
                    accepted.push_back(candidate);
            }
        }
        // The selection by quality index can keep only the first accepted candidate of the row.
        if (!accepted.empty()) {
            const int32_t k = IncrementAndGet(VariantCount);
            Variants.at(static_cast<size_t>(k)) = accepted.front();
        }
    }
    RateVariants();
}

void RateVariants()
{
    if (VariantCount <= 0)
        return;
    const size_t count = static_cast<size_t>(VariantCount);
    auto criterion = [](const TLayoutVariant& v, int j) {
        return j == 1 ? v.Mass : j == 2 ? v.Volume : v.FailureIntensity;
    };
    std::array<long double, 4> largest{};
    for (int j = 1; j <= 3; ++j) {
        long double most = -1e30L;
        for (size_t k = 1; k <= count; ++k) {
            const long double value = criterion(Variants.at(k), j);
            if (value > most)
                most = value;
        }
        largest[static_cast<size_t>(j)] = most;
    }
    const std::array<long double, 4> weight{0.0L, Phi1, Phi2, Phi3};
    for (size_t k = 1; k <= count; ++k) {
        TLayoutVariant& v = Variants.at(k);
        v.QualityIndex = 0.0L;
        for (size_t j = 1; j <= 3; ++j) {
            const R normalized = R(criterion(v, static_cast<int>(j))) / R(largest[j]);
            NormalizedValues.at(k)[j] = normalized.value();
            AddTo(v.QualityIndex, (normalized * R(weight[j])).value());
        }
    }
}

bool FindBestVariant()
{
    // The least index wins, the first of equal ones. The search starts from the
    // first variant rather than from 1e30, which picks the same variant whenever
    // some index lies below 1e30 and still finds the best one when weights of
    // 1e30 or more put every index above it (instead of leaving a stale number
    // from an earlier list that may name no row at all).
    int32_t best = 0;
    for (int32_t k = 1; k <= VariantCount; ++k)
        if (best == 0 || Variants.at(static_cast<size_t>(k)).QualityIndex < Variants.at(static_cast<size_t>(best)).QualityIndex)
            best = k;
    if (best != 0)
        BestVariant = best;
    return true;
}
