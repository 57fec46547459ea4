// The number texts.
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "DesignTestSupport.h"

namespace {

// ---- ParseDecimal

TEST(ParseDecimalTest, AcceptedTexts)
{
    // Expected values carry the L suffix because the loop compares with exact equality: 0.1 as a
    // double differs from 0.1L in the low bits, while whole numbers such as 150 convert without
    // loss. The parser must therefore give the same long double as the compiler does for the
    // literal.
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"7,5", 7.5L},
        {"7.5", 7.5L},
        {" 12 ", 12},
        {"1,5E2", 150},
        {"-0,5", -0.5L},
        {",", 0},
        {".", 0},
        {"-.", 0},
        {"+3", 3},
        {"3.", 3},
        {".5", 0.5L},
        {"007", 7},
        {"5e-3", 5e-3L},
        {"1E+2", 100},
        {"1e0005", 1e5L},
        {"   -1.25e1   ", -12.5L},
        {"0.1", 0.1L},
        {"0,1", 0.1L},
        {"22.5", 22.5L},
        {"1.1", 1.1L},
        {"0.499999999999", 0.499999999999L},
        {"0.10000000000000000000000000000000001", 0.1L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {".e5", 0},                  // the separator alone, with an exponent
        {"+.e5", 0},
        {"-,E-7", 0},
        {"1e-5000", 0},              // underflow reads as 0
        {"-0", 0},
        {"1.18e4932", 1.18e4932L},   // near the top of the extended range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        long double value = 0;
        // A throw here is fatal to the test, so the rows after the failing one do not run.
        ASSERT_NO_THROW(value = ParseDecimal(c.text));
        EXPECT_EQ(value, c.value);
        // EXPECT_EQ cannot see the sign of a zero, since -0.0 == 0 holds. The signbit test covers
        // rows such as "-0", "-." and "-,E-7", which must come out as plain zero.
        EXPECT_FALSE(std::signbit(value) && value == 0); // no negative zero
    }
    // 1e-4940 lies below the smallest normal extended value, about 3.4e-4932, but above the
    // smallest subnormal, about 3.6e-4951. It must survive as a tiny positive number, unlike
    // "1e-5000", which reads as 0.
    const long double subnormal = ParseDecimal("1e-4940");
    EXPECT_GT(subnormal, 0.0L);
    EXPECT_LT(subnormal, std::numeric_limits<long double>::min());
}

TEST(ParseDecimalTest, RejectedTexts)
{
    // Hexadecimal, "inf" and "nan" forms are here because strtold would take them. Overflow is an
    // error although underflow is not: "1e5000" throws. Of the blanks, just the space is trimmed,
    // so tabs and line ends are rejected. The literal "\xc2\xa0" "1" is split because a hex escape
    // runs on through every following hex digit and would swallow the 1.
    const char* const cases[] = {
        "", " ", "   ", "7,5,3", "7,5.3", "1.2.3", "abc", "e5", "E", "1e", "1e+", "1e-", "+", "-",
        "+-1", "--1", "1 2", "1e5.5", "1,5,", "0x10", "0X1p3", "inf", "-inf", "INF", "nan", "NaN",
        "infinity", "1e5000", "-1e5000", "1e99999999999999999999", "\t1", "1\t", "1\n", "\n",
        "1\r", "\xc2\xa0" "1",        // no-break space
        "\xd9\xa3",                   // Arabic-Indic digit three
        "\xef\xbc\x91",               // fullwidth digit one
        "1_000", "1'000", "1d", "1.5f", "12 3",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseDecimal(text), EConvertError);
    }
    // The explicit length 2 keeps the NUL inside the string. Passed as a plain C string the text
    // would end at the NUL and read as a valid "1".
    EXPECT_THROW(ParseDecimal(std::string("1\0", 2)), EConvertError);
    // That "abc" throws is asserted by its row in the loop above; this block checks what the
    // exception carries, the rejected text itself and a message that quotes it.
    try {
        ParseDecimal("abc");
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.text(), "abc");
        EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos);
    }
}

TEST(ParseDecimalTest, IndependentOfTheProcessLocale)
{
    // Systems spell the same locale with "UTF-8" or "utf8", so both spellings are tried.
    const char* const names[] = {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // A successful setlocale has already switched the whole process, so the loop stops with
        // that locale active. A failed call returns null and changes nothing, which is why the
        // skip for a missing locale needs no reset.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // A locale may install under the right name and still use a point, which would prove nothing
    // here. The "C" locale is put back before the skip, because GTEST_SKIP returns from the test.
    if (std::string(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << chosen << " has no decimal comma";
    }
    // The process locale reads a comma: the plain C conversion would stop at the point.
    EXPECT_EQ(std::strtold("7.5", nullptr), 7.0L);
    // Both separators must read as 7.5 under a comma locale, and the two formatters below must
    // still write a point.
    EXPECT_EQ(ParseDecimal("7.5"), 7.5L);
    EXPECT_EQ(ParseDecimal("7,5"), 7.5L);
    EXPECT_EQ(FormatNumber(7.5L, TFloatFormat::Fixed, 10, 1), "7.5");
    EXPECT_EQ(PlainText(0.25L), "0.25");
    // The locale is process-wide, so later tests would inherit the comma without this reset. A
    // mismatch in the EXPECT checks above does not return, so it still gets here.
    std::setlocale(LC_ALL, "C");
}

TEST(ParseWholeNumberTest, Texts)
{
    // The last two rows are the exact ends of the int32_t range; the rejected list below holds the
    // values one step outside them.
    const struct {
        const char* text;
        int32_t value;
    } accepted[] = {
        {"100", 100}, {" 42 ", 42}, {"-7", -7}, {"+7", 7}, {"007", 7}, {"0", 0}, {"-0", 0},
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeNumber(c.text), c.value);
    }
    // The text must be whole in form, not just in value: "1.0", "1." and "1e3" are rejected
    // although they denote integers. "99999999999999999999" exceeds 64 bits as well, so reading
    // into a wider integer and checking the range afterwards is not enough by itself.
    const char* const rejected[] = {
        "", " ", "+", "-", "2147483648", "-2147483649", "99999999999999999999", "1.0", "1,5", "1.",
        ",", "1e3", "0x1", "\t1", "1\t", "\xd9\xa3", "1 2", "--1", "abc",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseWholeNumber(text), EConvertError);
    }
}

// ---- FormatNumber

struct FormatCase {
    long double value;
    TFloatFormat format;
    // Passed as the third and fourth arguments of FormatNumber. In the Fixed rows d caps the
    // decimals, so 3.14 with d = 1 gives "3.1"; in the General rows it does not, and 0.001 with d
    // = 2 keeps its three decimals.
    int32_t p, d;
    const char* text;
};

// Short names keep each row of the table below on one line.
constexpr TFloatFormat F = TFloatFormat::Fixed;
constexpr TFloatFormat G = TFloatFormat::General;

TEST(FormatNumberTest, Vectors)
{
    // Worked rows: 1234.56789 with p = 7, d = 5 has four integer digits, which leaves three
    // decimals, "1234.568". 123456.789 with p = 4 has six integer digits, more than p, so it turns
    // to "1.235E5". 9999999999.96 with p = 10 carries on rounding to an eleventh digit and becomes
    // "1E10". On the small side General stays plain down to 0.0001 and uses an exponent below it.
    const FormatCase cases[] = {
        // edge cases
        {90, F, 10, 1, "90"},
        {22.5L, F, 10, 1, "22.5"},
        {3.14L, F, 10, 1, "3.1"},
        {2.80L, F, 10, 2, "2.8"},
        {0.05L, G, 10, 2, "0.05"},
        {0.001L, G, 10, 2, "0.001"},
        {100, G, 10, 2, "100"},
        {0, F, 10, 1, "0"},
        {0.25L, F, 10, 1, "0.3"},
        {2.25L, F, 10, 1, "2.3"},
        {1.5e20L, G, 15, 0, "1.5E20"},
        {5e-5L, G, 15, 0, "5E-5"},
        // decimal rounding of the 18-digit string, away from zero
        {-0.25L, F, 10, 1, "-0.3"},
        {-2.25L, F, 10, 1, "-2.3"},
        {9.23925L, F, 10, 4, "9.2393"},
        {0.06L, F, 10, 1, "0.1"},
        {0.95L, F, 10, 1, "1"},
        {999.96L, F, 10, 1, "1000"},
        {9.96L, F, 10, 1, "10"},
        {0.05L, F, 10, 1, "0.1"},
        {-0.05L, F, 10, 1, "-0.1"},
        {1e-5L, F, 7, 5, "0.00001"},
        {0.000004L, F, 7, 5, "0"},
        {2.5L, F, 10, 0, "3"},
        // no "-0"
        {-0.04L, F, 10, 1, "0"},
        {-0.0L, F, 10, 1, "0"},
        {-0.0L, G, 15, 0, "0"},
        {-1e-30L, G, 5, 0, "-1E-30"},
        {-1e-30L, F, 10, 3, "0"},
        // fixed: at most p significant digits, zeros after them; general beyond p integer digits
        {1234.56789L, F, 7, 5, "1234.568"},
        {12.3456789L, F, 7, 5, "12.34568"},
        {1.8143242L, F, 7, 5, "1.81432"},
        {123456.789L, F, 4, 2, "1.235E5"},
        {9999999999.96L, F, 10, 1, "1E10"},
        {1e10L, F, 10, 2, "1E10"},
        {9999999999.0L, F, 10, 2, "9999999999"},
        {12345678901.0L, F, 10, 1, "1.23456789E10"},
        {123456789012.0L, F, 10, 1, "1.23456789E11"},
        {-123456789012.0L, F, 7, 3, "-1.234568E11"},
        {100, F, 10, 0, "100"},
        {-22.5L, F, 10, 1, "-22.5"},
        {0.0004L, F, 10, 4, "0.0004"},
        {0.00004L, F, 10, 4, "0"},
        // general
        {0.0004L, G, 10, 2, "0.0004"},
        {0.0001L, G, 10, 2, "0.0001"},
        {0.00009999L, G, 10, 2, "9.999E-5"},
        {-5e-5L, G, 15, 0, "-5E-5"},
        {1e-5L, G, 10, 2, "1E-5"},        // no leading zeros in the exponent
        {1.5e20L, G, 10, 2, "1.5E20"},
        {1e-20L, G, 15, 0, "1E-20"},
        {123.456L, G, 3, 0, "123"},
        {1234.5L, G, 3, 0, "1.23E3"},
        {999.5L, G, 3, 0, "1E3"},
        {1e15L, G, 15, 0, "1E15"},
        {1e14L, G, 15, 0, "100000000000000"},
        {1.0L / 3, G, 18, 0, "0.333333333333333333"},
        {0.1L, G, 18, 0, "0.1"},
        {-1.23456789012345678L, G, 15, 0, "-1.23456789012346"},
        {1e4000L, G, 15, 0, "1E4000"},
        // non-finite values are never computed, but print safely
        {std::numeric_limits<long double>::infinity(), F, 10, 1, "INF"},
        {-std::numeric_limits<long double>::infinity(), G, 15, 0, "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), F, 10, 1, "NAN"},
    };
    for (const FormatCase& c : cases) {
        // Several rows share an expected text, "0" and "1E10" among them, so the trace adds the
        // format and both numbers to tell them apart.
        SCOPED_TRACE(testing::Message() << c.text << " (" << (c.format == F ? "fixed" : "general") << ", "
                                        << c.p << ", " << c.d << ")");
        EXPECT_EQ(FormatNumber(c.value, c.format, c.p, c.d), c.text);
    }
}

TEST(FormatNumberTest, CutsTheEighteenDigitStringNotTheValue)
{
    // Just below 0.15: its 18 significant digits read 0.150000000000000000, whose
    // cut to one decimal rounds up.
    const long double below = std::nextafter(0.15L, 0.0L);
    // Shows that the neighbour really is a smaller value, otherwise the next check would only
    // repeat the plain 0.15 case.
    ASSERT_LT(below, 0.15L);
    // Neighbouring values near 0.15 are about 1.4e-20 apart, far less than the last of 18 digits
    // can show. Rounding the value itself to one decimal would give "0.1".
    EXPECT_EQ(FormatNumber(below, F, 10, 1), "0.2");
}

// ---- Plain and integer texts

__extension__ typedef unsigned __int128 U128;

// The exact 40-bit value of 7.3 (M / 2^37) written to 15 significant digits.
std::string FortyBitSevenPointThreeText()
{
    // 7.3 lies between 4 and 8, so its leading bit is worth 2^2 and the last of 40 bits is worth
    // 2^-37. Scaling by 2^37 turns the significand into a whole number.
    const uint64_t m = static_cast<uint64_t>(std::round(7.3L * 0x1p37L)); // 40-bit significand
    // The product is about 1e26, beyond 64 bits, hence the 128-bit type. Adding 2^36, half of the
    // divisor 2^37, before the shift rounds to nearest instead of cutting.
    const U128 scaled = (static_cast<U128>(m) * 100000000000000ULL + (U128(1) << 36)) >> 37; // × 10^14, rounded
    std::string digits = std::to_string(static_cast<uint64_t>(scaled)); // 15 digits
    // The value has a single integer digit, so the point goes after the first: 730000000000291
    // becomes 7.30000000000291.
    std::string text = digits.substr(0, 1) + "." + digits.substr(1);
    while (text.back() == '0')
        text.pop_back();
    return text;
}

TEST_F(DesignTest, PlainTextOfTheSpacing)
{
    // The expected text comes from integer arithmetic, independent of the formatter under test;
    // the literal in the next check pins the helper itself.
    const std::string expected = FortyBitSevenPointThreeText();
    EXPECT_EQ(expected, "7.30000000000291");
    // The assignment rounds 7.3 to 40 bits, and the error of about 2.9e-12 is large enough to show
    // in 15 digits. The values 7 and 8.5 below fit in 40 bits exactly and print short.
    CellSpacing = 7.3L;
    EXPECT_EQ(PlainText(CellSpacing), expected);
    CellSpacing = 7.0L;
    EXPECT_EQ(PlainText(CellSpacing), "7");
    CellSpacing = 8.5L;
    EXPECT_EQ(PlainText(CellSpacing), "8.5");
}

TEST(PlainTextTest, Vectors)
{
    // PlainText gives 15 significant digits: 2/3 ends in a rounded 7, and the 16-digit
    // 1234567890123456 no longer fits and takes an exponent, with its last digits 56 rounded to 6.
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {110, "110"}, {9.4L, "9.4"}, {0, "0"}, {-12.5L, "-12.5"}, {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"}, {4 * 1e-4L, "0.0004"}, {0.00923925L, "0.00923925"},
        {1e-5L, "1E-5"}, {123456789012345.0L, "123456789012345"}, {1234567890123456.0L, "1.23456789012346E15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainText(c.value), c.text);
}

TEST(IntTextTest, Vectors)
{
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(13), "13");
    EXPECT_EQ(IntText(-5), "-5");
    // INT32_MIN has no positive counterpart in int32_t, so a conversion that negates first would
    // overflow on it.
    EXPECT_EQ(IntText(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntText(INT32_MAX), "2147483647");
}

} // namespace
