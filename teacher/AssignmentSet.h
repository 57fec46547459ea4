// A group's assignments: each one passes the wizard, gives at least three
// variants and a single best one, so that grading is never ambiguous, and no two
// are alike. The same seed gives the same set.
#pragma once

#include <cstdint>
#include <vector>

#include "datafile/InputTexts.h"

inline constexpr int32_t kLeastVariantsPerAssignment = 3;

// Leaves the design store holding the results of the last assignment tried.
std::vector<TInputTexts> DrawAssignmentSet(int32_t count, uint64_t seed);

// The inputs pass the wizard and their variants grade unambiguously.
bool FitForGrading(const TInputTexts& inputs);
