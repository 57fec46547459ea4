// The derivations of the computed values of the results table. Each writes, line
// by line, how the value of variant k came about: a heading, the formula with the
// meaning of its symbols, and the formula again with the numbers put in. They
// read the design store as it is now and keep nothing. Plain C++, no toolkit.
#pragma once

#include <functional>
#include <string>

// Receives one UTF-8 line of a derivation; an empty text is an empty line.
using LineSink = std::function<void(const std::string&)>;
// The text the results table shows in a cell, so that a derivation quotes it as shown.
using CellTextSource = std::function<std::string(int column, int row)>;

// k is the variant number, 1..VariantCount.
void ExplainNx(const LineSink& writeLine, int k);
void ExplainNy(const LineSink& writeLine, int k);
void ExplainCellCount(const LineSink& writeLine, int k);
void ExplainPackageSize(const LineSink& writeLine, const CellTextSource& shownCell, int k);
void ExplainInnerSize(const LineSink& writeLine, int k);
void ExplainMass(const LineSink& writeLine, int k);
void ExplainVolume(const LineSink& writeLine, int k);
void ExplainFailureIntensity(const LineSink& writeLine, int k);
void ExplainQuality(const LineSink& writeLine, const CellTextSource& shownCell, int k);

// The derivation of the results-table cell (column, k). Writes nothing for a column
// without one (the variant number and the inputs), for the heading row and for rows
// past VariantCount, which name no variant.
void ExplainColumn(int column, int k, const LineSink& writeLine, const CellTextSource& shownCell);
