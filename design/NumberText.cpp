// The number texts. The decimal separator is always ".", whatever the
// process locale: the text form is checked here character by character and the
// conversion itself runs in the "C" locale.
#include "NumberText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "DesignErrors.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The locale object is created on the first call and kept for the rest of the process, so each
// conversion reuses it.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// ---- Decimal digits of a value: 18 significant digits, the last rounded to nearest.
struct TDigits {
    // GeneralText and FixedText both work from this form. 1234.5 is held as the digits 1, 2, 3, 4,
    // 5 followed by thirteen zeros, with exponent 3.
    bool negative = false;
    bool zero = true;
    std::string digits; // significant digits, first non-zero unless zero
    int exponent = 0;   // the first digit stands for 10^exponent
};

constexpr int kExactDigits = 18;

TDigits DigitsOf(long double value)
{
    TDigits d;
    d.negative = std::signbit(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    // buffer: "d.ddddddddddddddddde[+-]xx"
    d.digits.reserve(kExactDigits);
    const char* p = buffer;
    // Only digits are copied, so whichever separator the process locale makes snprintf write is
    // dropped here.
    for (; *p != 'e'; ++p)
        if (IsDigit(*p))
            d.digits.push_back(*p);
    d.exponent = std::atoi(p + 1);
    d.zero = value == 0.0L;
    return d;
}

// Cuts the digits to n significant digits (n may be 0 or negative), rounding up in
// magnitude when the first dropped digit is 5 or more. May give zero.
TDigits CutTo(TDigits d, int n)
{
    // With n at or above the number of digits held there is nothing to cut, so the digits come
    // back unrounded.
    if (d.zero || n >= static_cast<int>(d.digits.size()))
        return d;
    // A negative n puts the first dropped place ahead of the leading digit, where there is a 0, so
    // the value can only round to zero. 0.004 with one decimal gives n = -1.
    if (n < 0) {
        d.zero = true;
        d.digits.assign(1, '0');
        d.exponent = 0;
        return d;
    }
    const bool up = d.digits[static_cast<size_t>(n)] >= '5';
    d.digits.resize(static_cast<size_t>(n));
    if (up) {
        // The carry runs left through the nines. With n = 0 the loop is skipped and the branch for
        // all nines makes the single digit 1: 0.06 to one decimal becomes 1 with exponent -1,
        // which is 0.1.
        int i = n - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else { // all nines: 10^(exponent+1), kept as n digits (one when n is 0)
            // 9.996 cut to three digits becomes 100 with the exponent raised from 0 to 1, that is
            // 10.0.
            d.digits.assign(static_cast<size_t>(std::max(n, 1)), '0');
            d.digits[0] = '1';
            ++d.exponent;
        }
    }
    if (d.digits.empty() || d.digits.find_first_not_of('0') == std::string::npos) {
        d.zero = true;
        d.digits.assign(1, '0');
        d.exponent = 0;
    }
    return d;
}

std::string StripTrailingZeros(std::string digits)
{
    // The place of the first digit is held by the exponent, so zeros dropped at the end do not
    // change the value.
    const size_t last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 1 : last + 1);
    return digits;
}

std::string GeneralText(const TDigits& exact, int precision)
{
    const TDigits d = CutTo(exact, precision);
    if (d.zero)
        return "0";
    const std::string digits = StripTrailingZeros(d.digits);
    std::string text = d.negative ? "-" : "";
    // The exponent is tested after the cut, since rounding can raise it: 999.6 with precision 3
    // becomes 1 with exponent 3, which no longer fits and is written 1E3.
    if (d.exponent >= -4 && d.exponent < precision) {
        if (d.exponent < 0) {
            text += "0.";
            // For 0.00012 the exponent is -4, so three zeros go between the point and the digits
            // 12.
            text.append(static_cast<size_t>(-d.exponent - 1), '0');
            text += digits;
        } else {
            const size_t integerDigits = static_cast<size_t>(d.exponent) + 1;
            // Integer zeros that were stripped are put back here: 1200 arrives as 12 with exponent
            // 3 and needs four integer digits.
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += '.';
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += 'E';
    if (d.exponent < 0)
        text += '-';
    text += std::to_string(std::abs(d.exponent));
    return text;
}

std::string FixedText(const TDigits& exact, int precision, int decimals)
{
    // The digits before the point plus the decimals, but no more than the precision. 1234.567 with
    // two decimals keeps six digits and gives 1234.57; with precision 5 it keeps five and gives
    // 1234.60.
    const int wanted = exact.zero ? 0 : std::min(exact.exponent + 1 + decimals, precision);
    const TDigits d = CutTo(exact, wanted);
    // An integer part longer than the precision cannot be written out in full, so 123456 with
    // precision 5 becomes 1.2346E5.
    if (!d.zero && d.exponent + 1 > precision)
        return GeneralText(exact, precision);
    std::string text = (d.negative && !d.zero) ? "-" : "";
    // Positional digits from 10^max(exponent,0) down to 10^-decimals; beyond the kept digits zeros.
    auto digitAt = [&d](int power) -> char {
        if (d.zero)
            return '0';
        // For 0.05 the exponent is -2, so power -1 gives index -1 and a 0, and power -2 gives
        // index 0 and the 5.
        const int index = d.exponent - power;
        if (index < 0 || index >= static_cast<int>(d.digits.size()))
            return '0';
        return d.digits[static_cast<size_t>(index)];
    };
    // Starting at power 0 or above makes a value below one still get its 0 before the point.
    const int top = d.zero ? 0 : std::max(d.exponent, 0);
    for (int power = top; power >= 0; --power)
        text += digitAt(power);
    if (decimals > 0) {
        text += '.';
        for (int power = -1; power >= -decimals; --power)
            text += digitAt(power);
    }
    return text;
}

} // namespace

// The text is scanned by hand and rebuilt in one plain form before strtold_l sees it, so forms
// which that function would also take, such as hexadecimal or "inf", are refused. A negative zero
// is returned as plain zero.
long double ParseDecimal(const std::string& text)
{
    std::string s = text;
    // Only the first comma is replaced; a second separator stops the scan and is refused by the
    // check for leftover characters.
    if (const size_t comma = s.find(','); comma != std::string::npos)
        s[comma] = '.';

    size_t i = 0;
    const size_t n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    std::string normal;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        normal += s[i++];
    std::string integer, fraction;
    while (i < n && IsDigit(s[i]))
        integer += s[i++];
    bool point = false;
    if (i < n && s[i] == '.') {
        point = true;
        ++i;
        while (i < n && IsDigit(s[i]))
            fraction += s[i++];
    }
    if (integer.empty() && !point)
        throw EConvertError(text);
    std::string exponent;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        std::string sign;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            sign = s[i++];
        while (i < n && IsDigit(s[i]))
            exponent += s[i++];
        if (exponent.empty())
            throw EConvertError(text);
        exponent = "e" + sign + exponent;
    }
    while (i < n && s[i] == ' ')
        ++i;
    if (i != n)
        throw EConvertError(text);

    // Empty parts are filled in, so ".5" is converted as 0.5 and "5." as 5.0.
    normal += integer.empty() ? "0" : integer;
    normal += '.';
    normal += fraction.empty() ? "0" : fraction;
    normal += exponent;

    errno = 0;
    char* end = nullptr;
    const long double value = strtold_l(normal.c_str(), &end, CLocale());
    if (end != normal.c_str() + normal.size() || std::isinf(value) || std::isnan(value))
        throw EConvertError(text); // beyond the extended range
    // An underflow (errno ERANGE with a tiny or zero value) is accepted.
    return value == 0.0L ? 0.0L : value;
}

int32_t ParseWholeNumber(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t first = i;
    long long magnitude = 0;
    while (i < n && IsDigit(text[i])) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Testing after each digit keeps the product from overflowing however long the text is.
        // The limit is one above INT32_MAX because -2147483648 is valid; the same magnitude
        // without a minus is refused after the sign is applied.
        if (magnitude > 2147483648LL)
            throw EConvertError(text);
        ++i;
    }
    if (i == first)
        throw EConvertError(text);
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw EConvertError(text);
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN)
        throw EConvertError(text);
    return static_cast<int32_t>(value);
}

std::string FormatNumber(long double value, TFloatFormat format, int32_t p, int32_t d)
{
    // Non-finite values must leave before DigitsOf, whose loop looks for an 'e' that their printed
    // text does not have.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const int precision = std::clamp<int32_t>(p, 1, kExactDigits);
    const int decimals = std::clamp<int32_t>(d, 0, kExactDigits);
    const TDigits exact = DigitsOf(value);
    std::string text = format == TFloatFormat::Fixed ? FixedText(exact, precision, decimals)
                                                     : GeneralText(exact, precision);
    // Without a point the final zeros belong to the integer part, and after an 'E' to the
    // exponent: 1.5E10 would turn into 1.5E1.
    if (d > 0 && text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string FormatFixed(long double value, int32_t p, int32_t d)
{
    return FormatNumber(value, TFloatFormat::Fixed, p, d);
}

std::string PlainText(long double value)
{
    // Fifteen digits hide the binary remainder of a value such as 0.1; GeneralText has already
    // dropped the trailing zeros, so d can be 0.
    return FormatNumber(value, TFloatFormat::General, 15, 0);
}

std::string IntText(int32_t value)
{
    return std::to_string(value);
}
