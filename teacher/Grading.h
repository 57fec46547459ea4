// The inputs taken through the wizard's pages as a student would take them from
// a fresh start: each data page checked as it is left, the variants enumerated,
// then the best one found. The results stay in the design store, where the
// texts of the results table are made from.
#pragma once

#include <string>

#include "datafile/InputTexts.h"

struct TGrading {
    bool accepted = false;
    // For a refusal: the step the wizard stays on, as the student knows it, and
    // the wizard's message.
    std::string refusedPage;
    std::string message;
};

TGrading Grade(const TInputTexts& inputs);

// The best variant is ahead of every other one both as the program compares the
// indices and in the four decimals that the results table shows of them.
bool BestIsSingle();

struct TDataFileReading;

// A refusal of the wizard told under the file's name, its lines indented.
std::string RefusalText(const std::string& file, const TGrading& grading);

// The inputs the key is computed from: a task-only assignment's with the
// catalogue's values for what the student looks up.
TInputTexts KeyInputs(const TDataFileReading& reading);
