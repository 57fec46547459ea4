// The keys of a data file and the input text each one holds, in the order of
// the wizard's pages: writing and reading walk the same table.
#pragma once

#include <array>

#include "InputTexts.h"

namespace DataFileKeys {

// The first two keys of every file: what it is and which layout of keys it has.
inline constexpr char kFormat[] = "format";
inline constexpr char kFormatName[] = "konstr-lr1";
inline constexpr char kVersion[] = "version";
// Raised when a key changes its meaning or a new key becomes required; a key
// added by a newer program of the same version is passed over by older ones.
inline constexpr int kCurrentVersion = 1;

struct TInputKey {
    const char* name;
    QString TInputTexts::*text;
};

inline constexpr std::array<TInputKey, 27> kInputs{{
    {"icCount", &TInputTexts::icCount},
    {"package", &TInputTexts::package},
    {"pins", &TInputTexts::pins},
    {"icMass", &TInputTexts::icMass},
    {"icSizeX", &TInputTexts::icSizeX},
    {"icSizeY", &TInputTexts::icSizeY},
    {"icPitchX", &TInputTexts::icPitchX},
    {"icPitchY", &TInputTexts::icPitchY},
    {"construction", &TInputTexts::construction},
    {"boardThickness", &TInputTexts::boardThickness},
    {"cellSpacing", &TInputTexts::cellSpacing},
    {"connector", &TInputTexts::connector},
    {"connectorMass", &TInputTexts::connectorMass},
    {"connectorLength", &TInputTexts::connectorLength},
    {"connectorHeight", &TInputTexts::connectorHeight},
    {"connectorWidth", &TInputTexts::connectorWidth},
    {"control", &TInputTexts::control},
    {"controlMass", &TInputTexts::controlMass},
    {"controlHeight", &TInputTexts::controlHeight},
    {"controlWidth", &TInputTexts::controlWidth},
    {"marginX", &TInputTexts::marginX},
    {"marginY1", &TInputTexts::marginY1},
    {"marginY2", &TInputTexts::marginY2},
    {"weightMass", &TInputTexts::weightMass},
    {"weightVolume", &TInputTexts::weightVolume},
    {"weightFailureRate", &TInputTexts::weightFailureRate},
    {"weightCost", &TInputTexts::weightCost},
}};

} // namespace DataFileKeys
