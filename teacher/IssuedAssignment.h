// One assignment as assign issues it and check reads it back from the folder
// assign wrote.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "datafile/AssignmentRecord.h"
#include "datafile/InputTexts.h"

struct TIssuedAssignment {
    TAssignmentRecord record;
    TInputTexts inputs; // as issued: a task-only assignment's look-ups empty
    QString fileName;
};

// The issued set of a folder: its data files with a record, in the order of
// their numbers. Empty, with the complaint, when the folder holds none or
// holds files of more than one set.
std::vector<TIssuedAssignment> ReadIssuedSet(const std::string& folder, std::string& fault);
