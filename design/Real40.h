// A real held with a 40-bit significand (39 fraction bits after the leading 1),
// as the cell spacing is kept: every store rounds, ties away from zero.
#pragma once

class TReal40 {
public:
    TReal40() = default;
    // Throws EArithmeticError (overflow) for a magnitude of 2^127 or more.
    TReal40(long double value) : value_(RoundTo40Bits(value)) {} // NOLINT: behaves as a number
    TReal40& operator=(long double value)
    {
        value_ = RoundTo40Bits(value);
        return *this;
    }
    operator long double() const { return value_; } // NOLINT: read back exactly

    static long double RoundTo40Bits(long double value);

private:
    long double value_ = 0.0L;
};
