// Rows of comma-separated values as RFC 4180 writes them, for spreadsheets and
// printed handouts. The texts are UTF-8 and stay so.
#pragma once

#include <string>
#include <vector>

using TTextRow = std::vector<std::string>;

// A field is quoted when it holds a comma, a double quote, a line break or a
// blank at either end (a spreadsheet would drop those blanks); a double quote
// inside is doubled. Each row ends with CR LF.
std::string CsvRow(const TTextRow& fields);
