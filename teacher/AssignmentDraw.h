// Drawing one individual assignment from the catalogue: a package row with its
// pin count, a number of ICs, a construction type, a connector and a control
// element with their catalogue data, a board thickness, a cell spacing and the
// weights, in the texts a student would type.
#pragma once

#include <cstdint>

#include "datafile/InputTexts.h"
#include "SplitMix64.h"

// The numbers of ICs a block of the lab work carries.
inline constexpr int32_t kLeastIcCount = 20;
inline constexpr int32_t kMostIcCount = 300;

TInputTexts DrawAssignment(TSplitMix64& random);
