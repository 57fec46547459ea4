// The computed part of the store (the variants, their normalised criteria and
// the best variant), taken and put back whole. The main window keeps the one its
// tables show, so that a wizard run cancelled after a new enumeration leaves the
// derivations and the best-variant mark in step with the tables.
#pragma once

#include "Maindef.h"

struct TResultsSnapshot {
    std::array<TLayoutVariant, MaxVariants + 1> variants;
    int32_t variantCount = 0;
    int32_t bestVariant = 0;
    std::array<std::array<Extended, 4>, MaxVariants + 1> normalizedValues;

    static TResultsSnapshot Take();
    void Restore() const;
};
