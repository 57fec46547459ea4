// Data files for the tests: the worked example's file, and the table of bad
// files with the message each one gets.
#pragma once

#include <QByteArray>

#include <vector>

#include "WorkedExampleTexts.h"

// WriteDataFile of WorkedExampleTexts(), line by line.
extern const char kWorkedExampleFile[];

// The worked example's file with one piece of it replaced.
QByteArray Edited(const char* from, const char* to);
// A valid file padded with blanks before its closing brace to this many bytes.
QByteArray PaddedTo(qsizetype size);

// The version line followed by a whole record, its number and task-only flag as given.
QByteArray RecordLines(const char* number, const char* taskOnly);

struct TBadDataFile {
    const char* name;
    QByteArray bytes;
    const char* message; // %1 stands for the file
};

std::vector<TBadDataFile> BadDataFiles();
