// Rows of comma-separated values as RFC 4180 writes them, for spreadsheets and
// printed handouts, and the form a spreadsheet set to Russian opens as it is.
// The texts are UTF-8 and stay so.
#pragma once

#include <string>
#include <vector>

#include "CommandLine.h"

using TTextRow = std::vector<std::string>;

// A field is quoted when it holds the separator, a double quote, a line break
// or a blank at either end (a spreadsheet would drop those blanks); a double
// quote inside is doubled. Each row ends with CR LF.
std::string CsvRow(const TTextRow& fields, char separator = ',');

// A whole table in the form asked for: aligned for the terminal; RFC 4180; or
// for a spreadsheet in Russian, which takes "," for the decimal sign, ";"
// between fields, and UTF-8 only after a byte order mark: each field that is a
// decimal number gets a comma instead of its point.
std::string TableText(const std::vector<TTextRow>& rows, TTableForm form);
