// Pieces that the derivation texts share: number texts, the variant's board and
// the alignment of the matrices, which is counted in characters, not bytes.
#pragma once

#include <cstddef>
#include <string>

#include "design/Maindef.h"

namespace explain {

// Variant k as row k of the results table shows it.
const TLayoutVariant& VariantAt(int k);

std::size_t CharacterCount(const std::string& utf8);
std::string FirstCharacters(const std::string& utf8, std::size_t count);
// Blanks before the text up to width characters; a longer text stands as it is.
std::string RightAligned(const std::string& utf8, std::size_t width);
// A normalised value, a weight or a quality index as the quality derivation
// writes it: four decimals at most.
std::string QualityFigureText(long double value);
// A matrix row begins with its number in two characters (up to 99 rows).
std::string RowNumberText(int row);

} // namespace explain
