// The catalogue's values of an assignment's IC row, connector and control
// element: what a task-only assignment leaves for the student to look up.
#pragma once

#include "datafile/InputTexts.h"

// The inputs with every look-up field set to the catalogue's text for the
// chosen package row, connector and control element (those not chosen are left).
TInputTexts WithCatalogueValues(const TInputTexts& inputs);

// The inputs with every look-up field empty, as a task-only assignment issues them.
TInputTexts WithoutLookUps(const TInputTexts& inputs);
