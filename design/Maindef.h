// The design store of the laboratory work: reference tables, input data,
// computed layout variants and the view state shared by the windows, plus the
// computation routines and the number texts. Plain C++, no toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "DesignErrors.h"
#include "NumberText.h"
#include "Real40.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the design computation needs the 80-bit extended long double (x87)");

using Extended = long double;

// Names are UTF-8 texts; their lengths in the catalogue are counted in characters.
struct TIcPackage {
    std::string Name;
    int32_t Pins = 0;
    Extended SizeX = 0;   // lx, mm
    Extended SizeY = 0;   // ly, mm
    Extended Height = 0;  // h, mm
    Extended PitchX = 0;  // tx, mm
    Extended PitchY = 0;  // ty, mm
    Extended Mass = 0;    // g
    Extended MarginX = 0; // X1 = X2, mm
};

struct TConnector {
    std::string Name;
    Extended Length = 0; // along the board edge, mm
    Extended Width = 0;  // edge margin Y1, mm
    Extended Height = 0; // mm
    Extended Mass = 0;   // g
};

struct TControlElement {
    std::string Name;
    Extended Width = 0;  // edge margin Y2, mm
    Extended Height = 0; // mm
    Extended Mass = 0;   // g
};

struct TLayoutVariant {
    int32_t BoardSizeIndex = 0;       // 1..13
    bool ConnectorHorizontal = false; // true: Lx = BoardSizeX, Ly = BoardSizeY
    int32_t ConstructionType = 0;     // 1 or 2
    int32_t LayoutScheme = 0;         // 1, 3, 4 or 5
    int32_t Nx = 0;
    int32_t Ny = 0;
    int32_t CellCount = 0;
    Extended PackageB = 0; // mm
    Extended PackageL = 0; // mm
    Extended PackageH = 0; // mm
    Extended InnerB = 0;   // mm
    Extended InnerL = 0;   // mm
    Extended InnerH = 0;   // mm
    int32_t HousingIndex = 0; // 1..24
    Extended Mass = 0;             // kg
    Extended Volume = 0;           // m^3
    Extended FailureIntensity = 0;
    Extended QualityIndex = 0;
};

// ---- Reference tables (constants). PackageTable counts from 0, all others from 1;
// slot 0 of a 1-based table is unused.
constexpr int32_t PackageRowCount = 29;
constexpr int32_t BoardSizeCount = 13;
constexpr int32_t HousingCount = 24;
constexpr int32_t ConnectorCount = 9;
constexpr int32_t ControlElementCount = 2;
constexpr int32_t ConstructionTypeCount = 2;
constexpr int32_t MaxVariants = 14;

extern const std::array<TIcPackage, PackageRowCount> PackageTable;
extern const std::array<Extended, BoardSizeCount + 1> BoardSizeX;
extern const std::array<Extended, BoardSizeCount + 1> BoardSizeY;
extern const std::array<std::string, HousingCount + 1> HousingNames;
extern const std::array<Extended, HousingCount + 1> HousingL; // depth, mm
extern const std::array<Extended, HousingCount + 1> HousingH; // height, mm
extern const std::array<Extended, HousingCount + 1> HousingB; // width, mm
extern const std::array<TConnector, ConnectorCount + 1> ConnectorTable;
extern const std::array<TControlElement, ControlElementCount + 1> ControlElementTable;
// The names under which the student chooses construction type 1 or 2.
extern const std::array<std::string, ConstructionTypeCount + 1> ConstructionTypeNames;

// ---- Input data, written by the wizard.
extern int32_t IcCount;
extern int32_t PackageIndex;
extern int32_t ConstructionType;
extern int32_t ConnectorType;
extern int32_t ControlType;
extern Extended BoardThickness;
extern TReal40 CellSpacing; // held with a 40-bit significand
extern Extended Phi1;
extern Extended Phi2;
extern Extended Phi3;
extern Extended Phi8;
extern TIcPackage CurrentIc;
extern TConnector CurrentConnector;
extern TControlElement CurrentControl;

// ---- Results.
extern std::array<TLayoutVariant, MaxVariants + 1> Variants; // 1..VariantCount
extern int32_t VariantCount;
extern int32_t BestVariant; // 1000 until a best variant has been found
extern std::array<std::array<Extended, 4>, MaxVariants + 1> NormalizedValues; // [k][1..3]

// ---- View state shared by the windows.
constexpr int32_t NoHighlightRow = 1000;
extern bool ResultsReady;
extern int32_t HighlightRow;
extern int32_t SketchVariant;
extern bool CalcWindowShown;
constexpr int32_t ChartPointCapacity = 10;
using TChartArray = std::array<Extended, ChartPointCapacity + 1>; // 1..10
extern TChartArray Pins1H, Area1H, Pins1V, Area1V, Pins2H, Area2H, Pins2V, Area2V;

// Puts every variable of the store back to its value at program start.
void ResetDesignStore();

// ---- Store utilities.
int32_t IncrementAndGet(int32_t& value);
void AddTo(Extended& value, Extended addend);

// ---- What the computation and its explanations both read off a variant.
// The board as the variant turns it: the connector runs along Lx.
struct TBoardSides {
    Extended Lx = 0;
    Extended Ly = 0;
};
TBoardSides BoardSidesOf(const TLayoutVariant& variant);
// The taller of the two parts standing on a board sets the height of a cell;
// with equal heights the control element's counts.
Extended TallerPartHeight();

// ---- Computation. Arithmetic failures throw EArithmeticError.
bool ComputeVariant(TLayoutVariant& variant);
void EnumerateVariants();
void RateVariants();
bool FindBestVariant();
