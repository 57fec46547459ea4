// answers --details: for one file every variant's row of the results table and
// what each of the best variant's derivations ends in, in the program's texts,
// so that a hand calculation can be checked line by line.
#pragma once

#include <string>

#include "CommandLine.h"

// Read off the design store after Grade has accepted the inputs.
std::string AnswerDetails(const std::string& file, TTableForm form);
