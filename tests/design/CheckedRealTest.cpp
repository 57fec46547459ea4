// The checked arithmetic under the computation: every + - * / and every conversion
// to a 32-bit integer either gives a finite, in-range value or throws.
#include <climits>
#include <limits>

#include <gtest/gtest.h>

#include "design/CheckedReal.h"

namespace {

using Kind = EArithmeticError::Kind;
using R = TCheckedReal;

// The largest finite long double; doubling it, or dividing it by 0.5, leaves the range.
constexpr long double kMax = std::numeric_limits<long double>::max();

template <typename F>
void ExpectError(F f, Kind kind)
{
    // The failure after f() is reached when nothing is thrown. An exception of another type isn't
    // caught here, so GoogleTest reports it as a failure of the test.
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const EArithmeticError& e) {
        EXPECT_EQ(e.kind(), kind);
    }
}

TEST(CheckedRealTest, Operations)
{
    EXPECT_EQ((R(1.5L) + R(2)).value(), 3.5L);
    EXPECT_EQ((R(1.5L) - R(2)).value(), -0.5L);
    EXPECT_EQ((R(1.5L) * R(2)).value(), 3.0L);
    EXPECT_EQ((R(1.5L) / R(2)).value(), 0.75L);
    // About -2.5e-4932, below the smallest normal 80-bit value: a denormal quotient is returned,
    // not refused.
    EXPECT_EQ((R(-3) / R(kMax)).value(), -3 / kMax);
    EXPECT_EQ((R(1e-4000L) * R(1e-4000L)).value(), 0.0L); // underflow is not an error
    ExpectError([] { return R(1) / R(0); }, Kind::ZeroDivide);
    // The sign of the zero plays no part: a nonzero dividend gives ZeroDivide, while 0/0 below
    // gives InvalidOp.
    ExpectError([] { return R(-1) / R(-0.0L); }, Kind::ZeroDivide);
    ExpectError([] { return R(0) / R(0); }, Kind::InvalidOp);
    ExpectError([] { return R(kMax) + R(kMax); }, Kind::Overflow);
    ExpectError([] { return R(-kMax) - R(kMax); }, Kind::Overflow);
    ExpectError([] { return R(kMax) * R(2); }, Kind::Overflow);
    ExpectError([] { return R(kMax) / R(0.5L); }, Kind::Overflow);
    ExpectError([] { return R(std::numeric_limits<long double>::infinity()) - R(std::numeric_limits<long double>::infinity()); },
                Kind::InvalidOp);
}

TEST(CheckedRealTest, TruncAndRound)
{
    // Rounding sends ties to the even neighbour: 2.5 gives 2, 3.5 gives 4. The two sums around
    // 0.499999999999 show the round-up used for cell counts: 3.499999999999 stays 3, while
    // 3.500000000009 becomes 4.
    const struct {
        long double x;
        int32_t trunc, round;
    } cases[] = {
        {2.5L, 2, 2},   {3.5L, 3, 4},   {-2.5L, -2, -2}, {0.5L, 0, 0},   {-0.5L, 0, 0},
        {1.9L, 1, 2},   {-1.9L, -1, -2}, {0.0L, 0, 0},
        {3 + 0.499999999999L, 3, 3},
        {3 + 1e-11L + 0.499999999999L, 3, 4},
        {2147483647.4L, INT32_MAX, INT32_MAX},
        {-2147483648.5L, INT32_MIN, INT32_MIN}, // halfway to the even INT32_MIN
        {-2147483648.9L, INT32_MIN, 0},         // round out of range (checked below)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(CheckedTrunc(c.x), c.trunc);
        // Leaves out the last two rows: -2147483648.5 is checked just after the loop, and
        // -2147483648.9 would round to -2147483649, which doesn't fit.
        if (c.x > -2147483648.5L) {
            EXPECT_EQ(CheckedRound(c.x), c.round);
        }
    }
    EXPECT_EQ(CheckedRound(-2147483648.5L), INT32_MIN);
    const long double outOfTrunc[] = {2147483648.0L, -2147483649.0L, 1e20L, -1e20L, kMax,
                                      std::numeric_limits<long double>::quiet_NaN()};
    for (const long double x : outOfTrunc)
        ExpectError([x] { return CheckedTrunc(x); }, Kind::IntRange);
    // 2147483647.5 is a tie whose even neighbour is 2^31, one past INT32_MAX, so it throws
    // although 2147483647.4 rounds well.
    const long double outOfRound[] = {2147483647.5L, -2147483648.9L, 2147483648.0L, 1e20L,
                                      std::numeric_limits<long double>::quiet_NaN()};
    for (const long double x : outOfRound)
        ExpectError([x] { return CheckedRound(x); }, Kind::IntRange);
    EXPECT_EQ(CheckedTrunc(2147483647.9L), INT32_MAX);
}

TEST(CheckedRealTest, IntegerSumAndProduct)
{
    EXPECT_EQ(CheckedAdd(2147483646, 1), INT32_MAX);
    // 46340 is the largest integer whose square fits; 46341 squared is 2147488281, above
    // INT32_MAX.
    EXPECT_EQ(CheckedMul(46340, 46340), 2147395600);
    EXPECT_EQ(CheckedMul(-1, INT32_MAX), -INT32_MAX);
    ExpectError([] { return CheckedAdd(INT32_MAX, 1); }, Kind::IntRange);
    ExpectError([] { return CheckedMul(46341, 46341); }, Kind::IntRange);
    // The product would be 2^31, one more than INT32_MAX.
    ExpectError([] { return CheckedMul(-1, INT32_MIN); }, Kind::IntRange);
}

} // namespace
