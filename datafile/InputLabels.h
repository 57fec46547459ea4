// Every text and choice of a data file, in the order of the wizard's pages,
// under the wizard's label for it (with its group and unit), as the handout,
// the teacher's check and the report's note of changed inputs name it.
#pragma once

#include <QString>

#include <array>

#include "InputTexts.h"

struct TInputLabel {
    const char* heading;
    QString TInputTexts::*text;
};

extern const std::array<TInputLabel, 27> InputLabels;

// The label of a field; empty for a member not in the table.
QString LabelOf(QString TInputTexts::*field);
