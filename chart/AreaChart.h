// The chart of printed-board area against pin count, without the
// page's controls: the package pair of a PakCombo item, the areas SH and SV, the
// filling of the store's eight chart arrays, and the series and ranges of the
// graph control.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

#include "design/Maindef.h"

class TPnGraph;

// The five items of PakCombo, in order.
QStringList PackagePairItems();

struct TPackagePair {
    std::string First;  // characters 1..4 of the item (UTF-8)
    std::string Second; // characters 8..11 of the item (UTF-8)
};
TPackagePair PackagePairOfItem(const QString& item);

// Board area in square decimetres for nX x nY ICs of the package row, the IC
// field placed "гориз." (SH) or "верт." (SV):
//   SH = ((nX - 1) * PitchX + SizeX + 10) * ((nY - 1) * PitchY + SizeY + 25) * 0.0001
//   SV = ((nY - 1) * PitchX + SizeX + 25) * ((nX - 1) * PitchY + SizeY + 10) * 0.0001
// each factor evaluated as ((n - 1) * pitch + size) + margin, then the two
// factors multiplied, then the product by 0.0001; all in extended precision.
Extended AreaHorizontal(const TIcPackage& row, int32_t nX, int32_t nY);
Extended AreaVertical(const TIcPackage& row, int32_t nX, int32_t nY);

struct TChartPointCounts {
    int32_t First = 0;  // count1: rows of the first package
    int32_t Second = 0; // count2: rows of the second package
};

// Step 4 of RefreshChart: goes through PackageTable in table order and writes the
// rows of the first package into Pins1H, Pins1V, Area1H, Area1V and those of the
// second into Pins2H, Pins2V, Area2H, Area2V, from index 1 on. Entries behind the
// counts keep their values. At most ChartPointCapacity rows per package are kept
// (no package has more than six).
TChartPointCounts FillChartArrays(const TPackagePair& pair, int32_t nX, int32_t nY);

// Steps 5 to 9 of RefreshChart on the graph: the four series over the chart
// arrays, the X range, the Y range at the graph's present StepY, the StepY that
// only grows, and a repaint request.
void ShowAreaChart(TPnGraph& graph, const TPackagePair& pair, TChartPointCounts counts);

// On paper in black and white the blue and the red series look alike: the
// second package's series are drawn dotted ("гориз.") and dash-dotted
// ("верт."), beside the first package's solid and dashed ones.
void MarkPackagesForPaper(TPnGraph& graph);
