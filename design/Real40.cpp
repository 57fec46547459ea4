/*
 * Rounds a value to 40 significant bits by scaling its fraction to a whole number, rounding that
 * and scaling back; TReal40's constructor and assignment both store the result, and an assignment
 * that throws leaves the old value in place.
 */
#include "Real40.h"

#include <cmath>

#include "DesignErrors.h"

long double TReal40::RoundTo40Bits(long double value)
{
    if (std::isnan(value))
        throw EArithmeticError(EArithmeticError::Kind::InvalidOp);
    if (std::isinf(value))
        throw EArithmeticError(EArithmeticError::Kind::Overflow);
    if (value == 0.0L)
        return 0.0L;
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent); // 0.5 <= |fraction| < 1
    // 2^40 * fraction is exact (a power-of-two scaling); roundl takes halves away from zero.
    const long double significand = std::round(std::ldexp(fraction, 40)); // |.| in [2^39, 2^40]
    const long double rounded = std::ldexp(significand, exponent - 40);
    const long double magnitude = std::fabs(rounded);
    // Tested after rounding, which can itself carry a value up to 2^127.
    if (magnitude >= 0x1p127L)
        throw EArithmeticError(EArithmeticError::Kind::Overflow);
    if (magnitude < 0x1p-128L)
        return 0.0L;
    return rounded;
}
