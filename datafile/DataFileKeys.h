// The keys of a data file and the input text each one holds, in the order of
// the wizard's pages: writing and reading walk the same table.
#pragma once

#include <QtGlobal>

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

// An issued assignment's record, after the version and before the inputs; a
// file has all of these keys or none.
inline constexpr char kAssignmentGroup[] = "assignmentGroup";
inline constexpr char kAssignmentNumber[] = "assignmentNumber";
inline constexpr char kAssignmentStudent[] = "assignmentStudent";
inline constexpr char kAssignmentSeed[] = "assignmentSeed";
inline constexpr char kAssignmentTaskOnly[] = "assignmentTaskOnly";
inline constexpr char kAssignmentCode[] = "assignmentCode";
inline constexpr std::array<const char*, 6> kAssignmentKeys{kAssignmentGroup,   kAssignmentNumber,
                                                            kAssignmentStudent, kAssignmentSeed,
                                                            kAssignmentTaskOnly, kAssignmentCode};

// The longest text a field of the wizard takes (a line edit's own limit); a
// file's longer text could not be shown whole, so it is refused.
inline constexpr qsizetype kLongestText = 32767;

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
