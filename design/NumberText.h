// Conversions between numbers and texts. The decimal separator is always ".".
#pragma once

#include <cstdint>
#include <string>

enum class TFloatFormat { Fixed, General };

// Reads a typed real: blanks around it, optional sign, digits with an optional
// separator (the first comma counts as a point), optional exponent. The separator
// alone reads as 0. Throws EConvertError for anything else or beyond the range.
long double ParseDecimal(const std::string& text);

// Reads a typed whole number (decimal, optional sign, blanks around it) that fits
// in 32 bits. Throws EConvertError otherwise.
int32_t ParseWholeNumber(const std::string& text);

// Writes value in the fixed or general format with precision p and d decimals,
// then drops trailing fraction zeros (and a bare separator) when d > 0.
// Rounding cuts the 18-digit decimal string of the value, halves away from zero;
// a value that rounds to zero has no "-". p is taken within 1..18 and d within
// 0..18. Non-finite values (never computed by the core) print INF, -INF, NAN.
std::string FormatNumber(long double value, TFloatFormat format, int32_t p, int32_t d);

// FormatNumber in the fixed format.
std::string FormatFixed(long double value, int32_t p, int32_t d);

// The shortest general form with up to 15 significant digits.
std::string PlainText(long double value);

// Decimal digits, "-" for a negative number.
std::string IntText(int32_t value);
