// The variables of the design store, their initial values and the two store utilities.
#include <cmath>

#include "CheckedReal.h"
#include "Maindef.h"

int32_t IcCount = 0;
int32_t PackageIndex = 0;
int32_t ConstructionType = 0;
int32_t ConnectorType = 0;
int32_t ControlType = 0;
Extended BoardThickness = 0.0L;
TReal40 CellSpacing;
// RateVariants multiplies the normalised mass, volume and failure intensity by Phi1, Phi2 and
// Phi3, so at 1 each they count equally.
Extended Phi1 = 1.0L;
Extended Phi2 = 1.0L;
Extended Phi3 = 1.0L;
Extended Phi8 = 1.0L;
TIcPackage CurrentIc;
TConnector CurrentConnector;
TControlElement CurrentControl;

// Filled from index 1; entries past VariantCount may be left from an earlier list.
std::array<TLayoutVariant, MaxVariants + 1> Variants{};
int32_t VariantCount = 0;
// FindBestVariant leaves this as it is when there are no variants.
int32_t BestVariant = 1000;
// Indexed by variant, then criterion, both from 1: column 1 mass, 2 volume, 3 failure intensity.
std::array<std::array<Extended, 4>, MaxVariants + 1> NormalizedValues{};

bool ResultsReady = false;
int32_t HighlightRow = NoHighlightRow;
int32_t SketchVariant = 0;
bool CalcWindowShown = false;
TChartArray Pins1H{}, Area1H{}, Pins1V{}, Area1V{}, Pins2H{}, Area2H{}, Pins2V{}, Area2V{};

// Repeats the initial values above; a variable added there must be reset here too, or its old
// value survives the reset.
void ResetDesignStore()
{
    IcCount = 0;
    PackageIndex = 0;
    ConstructionType = 0;
    ConnectorType = 0;
    ControlType = 0;
    BoardThickness = 0.0L;
    CellSpacing = 0.0L;
    Phi1 = 1.0L;
    Phi2 = 1.0L;
    Phi3 = 1.0L;
    Phi8 = 1.0L;
    CurrentIc = TIcPackage{};
    CurrentConnector = TConnector{};
    CurrentControl = TControlElement{};

    Variants.fill(TLayoutVariant{});
    VariantCount = 0;
    BestVariant = 1000;
    for (auto& row : NormalizedValues)
        row.fill(0.0L);

    ResultsReady = false;
    HighlightRow = NoHighlightRow;
    SketchVariant = 0;
    CalcWindowShown = false;
    for (TChartArray* chart : {&Pins1H, &Area1H, &Pins1V, &Area1V, &Pins2H, &Area2H, &Pins2V, &Area2V})
        chart->fill(0.0L);
}

int32_t IncrementAndGet(int32_t& value)
{
    // Throws at 2147483647 instead of wrapping, leaving value unchanged.
    value = CheckedAdd(value, 1);
    return value;
}

void AddTo(Extended& value, Extended addend)
{
    value = (TCheckedReal(value) + TCheckedReal(addend)).value();
}
