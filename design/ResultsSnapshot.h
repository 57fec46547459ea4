// The results shown in the main window's tables, taken and put back whole: the
// variants with their normalised criteria and the best variant, every input
// they and their derivations were computed from, and the hand-off text of the
// run that made them. The main window keeps the one its tables show, so that a
// wizard run cancelled after it has stored new inputs or a new enumeration
// leaves the derivations, the best-variant mark and "Далее" in step with the
// tables.
#pragma once

#include <string>

#include "Maindef.h"

struct TResultsSnapshot {
    // The inputs, as the wizard's pages store them.
    int32_t icCount = 0;
    int32_t packageIndex = 0;
    int32_t constructionType = 0;
    int32_t connectorType = 0;
    int32_t controlType = 0;
    Extended boardThickness = 0;
    TReal40 cellSpacing;
    Extended phi1 = 0;
    Extended phi2 = 0;
    Extended phi3 = 0;
    Extended phi8 = 0;
    TIcPackage currentIc;
    TConnector currentConnector;
    TControlElement currentControl;

    // The results.
    std::array<TLayoutVariant, MaxVariants + 1> variants;
    int32_t variantCount = 0;
    int32_t bestVariant = 0;
    std::array<std::array<Extended, 4>, MaxVariants + 1> normalizedValues;

    // The text "Далее" hands on for these results (UTF-8).
    std::string handOffText;

    static TResultsSnapshot Take(std::string handOffText);
    void Restore() const;
};
