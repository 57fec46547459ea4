// The texts of the results table and the reference table, built from the design
// store. Plain C++, so the derivation texts can quote the table without a window.
#pragma once

#include <array>
#include <string>

#include "design/ResultColumns.h"
constexpr int ReferenceRowCount = 12;

// Row 0 of the results table, trailing blanks included (they widen the columns).
extern const std::array<std::string, ResultColumnCount> ResultHeadings;

// What row k (1..VariantCount) shows in column 0..13 for variant k of Variants.
std::string ResultCellFor(int column, int k);

// Column 0 of the reference table.
extern const std::array<std::string, ReferenceRowCount> ReferenceRowTitles;

// Column 1 of the reference table: catalogue values of the chosen package row,
// connector and control element; empty for the group rows.
std::string ReferenceValueFor(int row);
