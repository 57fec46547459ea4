// The record an issued assignment carries in its data file: whose it is and
// how it was drawn, with a short check code over the record and the inputs
// issued, so that a file or report can be traced to its assignment and a copy
// edited outside the program told apart.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "InputTexts.h"

struct TAssignmentRecord {
    QString group;   // may be empty
    int number = 0;  // within the group, from 1
    QString student; // may be empty
    QString seed;    // in decimal, as --seed takes it
    // Only what a teacher hands out on paper; the catalogue's values are for
    // the student to look up.
    bool taskOnly = false;
    // Empty once the program has saved the file with issued inputs changed.
    QString checkCode;

    bool operator==(const TAssignmentRecord&) const = default;
};

// The catalogue's values that a task-only assignment leaves for the student.
inline constexpr std::array<QString TInputTexts::*, 12> kLookUpFields{
    &TInputTexts::icMass,          &TInputTexts::icSizeX,         &TInputTexts::icSizeY,
    &TInputTexts::icPitchX,        &TInputTexts::icPitchY,        &TInputTexts::connectorMass,
    &TInputTexts::connectorLength, &TInputTexts::connectorHeight, &TInputTexts::connectorWidth,
    &TInputTexts::controlMass,     &TInputTexts::controlHeight,   &TInputTexts::controlWidth,
};
bool IsLookUpField(QString TInputTexts::*field);

// The inputs the assignment fixes: all of them, or for a task-only one all but
// the look-ups.
bool IsIssuedField(const TAssignmentRecord& record, QString TInputTexts::*field);

// The first ten hexadecimal digits of SHA-256 over one text line per part of
// the record (the code itself left out) and per issued input.
QString CheckCodeOf(const TAssignmentRecord& record, const TInputTexts& inputs);

bool CodeMatches(const TAssignmentRecord& record, const TInputTexts& inputs);

// The issued inputs of two files are the same.
bool SameIssuedInputs(const TAssignmentRecord& record, const TInputTexts& a, const TInputTexts& b);

// What the program keeps of an assignment from the moment its file is opened.
struct TKeptAssignment {
    TAssignmentRecord record;
    // The inputs as opened, when they were those the check code was made of:
    // the ones a change is told against.
    std::optional<TInputTexts> issued;
};
TKeptAssignment KeepAssignment(const TAssignmentRecord& record, const TInputTexts& opened);

// The record to write beside the inputs now typed: as kept, the check code
// only while the issued inputs are those it was made of.
TAssignmentRecord RecordToSave(const TKeptAssignment& kept, const TInputTexts& now);

// The labels of the issued inputs typed otherwise than issued; empty when they
// are the same or when what was issued is not known.
QStringList ChangedIssuedLabels(const TKeptAssignment& kept, const TInputTexts& now);

// The inputs now typed are not known to be those issued: changed since the
// file was opened, or saved changed before.
bool DiffersFromIssue(const TKeptAssignment& kept, const TInputTexts& now);
