// Texts of a variant that the results table and the sketch both show. Sizes carry
// one decimal at most, and the letter between them is a Latin x.
#pragma once

#include <cstdint>
#include <string>

// A standard board size by its row, as catalogued: "110x135".
std::string BoardSizeText(int32_t row);

// Depth x height x width (or L x H x B): "90x110x143".
std::string DimensionsText(long double l, long double h, long double b);

// A housing with its name as stored, trailing blanks kept: "2,5М (250x194x157)".
std::string HousingText(int32_t housing);
