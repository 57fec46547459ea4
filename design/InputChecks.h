// What leaving the wizard's pages of IC data, block data and weights forward
// reads, checks and stores. The typed texts go into the design store one after
// the other in the page's order, and a page that cannot be accepted is refused
// with the wizard's message. Kept apart from the windows, so that every program
// that takes these inputs refuses exactly what the wizard refuses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace InputTexts {

// A field cannot be read as a number, a list has no choice, or a value cannot be.
inline constexpr char kCheckInput[] = "Проверьте, пожалуста, правильность введенных данных.";
// Cells closer than 6 mm leave no room for natural convection.
inline constexpr char kSpacingTooSmall[] =
    "Для обеспечения в блоке режима естественной\n\rконвекции  расстояние  между  ФЯ выбирается\n\rболее 6..8 мм. ";
inline constexpr char kNoVariant[] = "Для блока не найдено вариантов!\nНеобходимо изменить исходные данные.";

} // namespace InputTexts

// The IC data page: the texts in the page's reading order and the package chosen.
struct TIcDataInput {
    enum Field : int32_t { Count, Mass, SizeX, SizeY, PitchX, PitchY, FieldCount };
    // The page's lists, as a refusal names them.
    enum List : int32_t { PackageList = FieldCount };
    std::array<std::string, FieldCount> texts;
    // The row of PackageTable of the chosen package and pin count; -1 when no
    // package is chosen.
    int32_t packageRow = -1;
};

// The block data page: the texts in the page's reading order and the positions
// chosen in its lists, counted from 0 (-1 when nothing is chosen).
struct TBlockDataInput {
    enum Field : int32_t {
        BoardThickness,
        CellSpacing,
        MarginX1,
        ConnectorMass,
        ConnectorLength,
        ConnectorHeight,
        ConnectorWidth,
        ControlMass,
        ControlHeight,
        ControlWidth,
        FieldCount
    };
    // The page's lists, as a refusal names them.
    enum List : int32_t { ConstructionList = FieldCount, ConnectorList, ControlList };
    std::array<std::string, FieldCount> texts;
    int32_t construction = -1;
    int32_t connector = -1;
    int32_t control = -1;
};

// The weights page: φ1, φ2, φ3 and φ8.
struct TWeightsInput {
    enum Field : int32_t { Phi1, Phi2, Phi3, Phi8, FieldCount };
    std::array<std::string, FieldCount> texts;
};

// How leaving a page forward ended.
struct TPageCheck {
    bool accepted = true;
    // The wizard's message for a refusal, UTF-8.
    std::string message;
    // The first text of the page that could not be read; -1 when all were read.
    int32_t unreadField = -1;
    // What the student must mend first: of the texts read on this leaving, the
    // unreadable one and those whose values cannot be, and the lists without a
    // choice, the first in the order of the page on screen; a Field or a List of
    // the page's input. -1 when the refusal names none (an arithmetic error, no
    // variant found).
    int32_t faultField = -1;
    // No variant was found: the student goes back to the IC data.
    bool backToIcData = false;
};

// Each reads its page's texts into the store in order and stops at the first
// one it cannot read: the fields before it keep their new values, those after
// it their old ones. The list choices are stored only when the page is accepted.
// Sizes, masses, margins, thicknesses and weights below zero are refused ("-0"
// is zero), as are no ICs, a pitch that is not positive and a spacing of the
// cells below 6 mm; the spacing's own message only when the spacing was read on
// this leaving.
TPageCheck CheckIcData(const TIcDataInput& input);
TPageCheck CheckBlockData(const TBlockDataInput& input);
// Reads the weights and enumerates the layout variants.
TPageCheck CheckWeights(const TWeightsInput& input);
