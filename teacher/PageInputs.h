// The texts of a data file as the wizard's three data pages hand them to their
// checks when they are left: the fields in each page's reading order and the
// lists by the positions of their chosen entries.
#pragma once

#include "design/InputChecks.h"
#include "datafile/InputTexts.h"

TIcDataInput IcDataOf(const TInputTexts& inputs);
TBlockDataInput BlockDataOf(const TInputTexts& inputs);
TWeightsInput WeightsOf(const TInputTexts& inputs);
