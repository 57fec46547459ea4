// One line of the answer key: how many variants the inputs give and the best of
// them, in the texts that the program's results table and its derivation of the
// quality index show, so that a teacher compares them with a report at a glance.
#pragma once

#include <string>

#include "Csv.h"

TTextRow AnswerHeadings();

// Read off the design store after Grade has accepted the inputs.
TTextRow AnswerRow(const std::string& file);
