// Every text and choice of a data file, in the order of the wizard's pages,
// under the heading that the printed handout gives it.
#pragma once

#include <array>

#include "datafile/InputTexts.h"

struct THandoutColumn {
    const char* heading;
    QString TInputTexts::*text;
};

extern const std::array<THandoutColumn, 27> HandoutColumns;
