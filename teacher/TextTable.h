// A table for the terminal: every column as wide as its longest text, counted in
// characters (the headings are Cyrillic), two blanks between the columns.
#pragma once

#include <string>
#include <vector>

#include "Csv.h"

// The heading row first; each line ends with a line feed, without trailing blanks.
std::string AlignedTable(const std::vector<TTextRow>& rows);
