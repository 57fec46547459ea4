// Whether the list choices of a data file are entries that the wizard's lists
// offer: the catalogue fills those lists, so it is asked here too.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "InputTexts.h"

// The line on which a key of the file stands.
using TKeyLine = std::function<int(const char* key)>;

// The message for the first choice no list offers, if any. An empty choice
// stands for nothing chosen, which the wizard itself refuses when its page is
// left.
std::optional<QString> FindChoiceFault(const TInputTexts& inputs, const QString& fileName, const TKeyLine& lineOf);
