// Whether the list choices of a data file are entries that the wizard's lists
// offer, and where: the catalogue fills those lists, so it is asked here too.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "InputTexts.h"

// The line on which a key of the file stands.
using TKeyLine = std::function<int(const char* key)>;

// The message for the first choice no list offers, if any. An empty choice
// stands for nothing chosen, which the wizard itself refuses when its page is
// left.
std::optional<QString> FindChoiceFault(const TInputTexts& inputs, const QString& fileName, const TKeyLine& lineOf);

// Where the choices stand: the row of PackageTable of the package and its used
// pins, and the positions, counted from 0, of the entries in the wizard's lists
// of construction types, connectors and control elements. -1 for nothing chosen
// or a choice no list offers.
struct TListPositions {
    int32_t packageRow = -1;
    int32_t construction = -1;
    int32_t connector = -1;
    int32_t control = -1;
};
TListPositions ListPositionsOf(const TInputTexts& inputs);
