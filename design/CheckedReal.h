// An extended value whose arithmetic never yields an infinity or NaN: every
// + - * / checks its result and throws EArithmeticError instead, so a formula
// written in its natural left-to-right order is also the checked one. Used by
// the design computation; the derivation texts may use it for the same formulas.
#pragma once

#include <cmath>
#include <cstdint>

#include "DesignErrors.h"

class TCheckedReal {
public:
    constexpr TCheckedReal() = default;
    constexpr TCheckedReal(long double value) : value_(value) {} // NOLINT: behaves as a number
    constexpr TCheckedReal(int32_t value) : value_(static_cast<long double>(value)) {} // NOLINT

    constexpr long double value() const { return value_; }
    explicit constexpr operator long double() const { return value_; }

    friend TCheckedReal operator+(TCheckedReal a, TCheckedReal b) { return Checked(a.value_ + b.value_); }
    friend TCheckedReal operator-(TCheckedReal a, TCheckedReal b) { return Checked(a.value_ - b.value_); }
    friend TCheckedReal operator*(TCheckedReal a, TCheckedReal b) { return Checked(a.value_ * b.value_); }
    friend TCheckedReal operator/(TCheckedReal a, TCheckedReal b)
    {
        if (b.value_ == 0.0L) {
            if (a.value_ == 0.0L || std::isnan(a.value_))
                throw EArithmeticError(EArithmeticError::Kind::InvalidOp); // 0/0
            throw EArithmeticError(EArithmeticError::Kind::ZeroDivide);
        }
        return Checked(a.value_ / b.value_);
    }
    TCheckedReal operator-() const { return Checked(-value_); }

    friend bool operator<(TCheckedReal a, TCheckedReal b) { return a.value_ < b.value_; }
    friend bool operator>(TCheckedReal a, TCheckedReal b) { return a.value_ > b.value_; }
    friend bool operator<=(TCheckedReal a, TCheckedReal b) { return a.value_ <= b.value_; }
    friend bool operator>=(TCheckedReal a, TCheckedReal b) { return a.value_ >= b.value_; }
    friend bool operator==(TCheckedReal a, TCheckedReal b) { return a.value_ == b.value_; }

private:
    static TCheckedReal Checked(long double result)
    {
        if (std::isnan(result))
            throw EArithmeticError(EArithmeticError::Kind::InvalidOp);
        if (std::isinf(result))
            throw EArithmeticError(EArithmeticError::Kind::Overflow);
        return TCheckedReal(result);
    }

    long double value_ = 0.0L;
};

// Drops the fraction toward zero; a value outside the 32-bit range is an error.
inline int32_t CheckedTrunc(long double x)
{
    if (!(x > -2147483649.0L && x < 2147483648.0L)) // also false for NaN
        throw EArithmeticError(EArithmeticError::Kind::IntRange);
    return static_cast<int32_t>(std::trunc(x));
}

// Rounds to the nearest whole number, halfway to even; outside the 32-bit range is an error.
inline int32_t CheckedRound(long double x)
{
    if (!(x > -2147483649.0L && x < 2147483648.0L))
        throw EArithmeticError(EArithmeticError::Kind::IntRange);
    const long double r = std::nearbyint(x); // default rounding mode: ties to even
    if (r < -2147483648.0L || r > 2147483647.0L)
        throw EArithmeticError(EArithmeticError::Kind::IntRange);
    return static_cast<int32_t>(r);
}

// 32-bit sums and products that leave the range are errors, not wrap-arounds.
inline int32_t CheckedAdd(int32_t a, int32_t b)
{
    int32_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw EArithmeticError(EArithmeticError::Kind::IntRange);
    return r;
}

inline int32_t CheckedMul(int32_t a, int32_t b)
{
    int32_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw EArithmeticError(EArithmeticError::Kind::IntRange);
    return r;
}
