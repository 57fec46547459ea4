// FormatNumber over every 80-bit pattern, both formats, every precision 1..18
// and every number of decimals 0..18: the text is always a well-formed number
// of the system's notation (or INF, -INF, NAN for what is no number), and it
// reads back to the value within the rounding that the format asked for.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "design/DesignErrors.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "design/NumberText.h"

namespace {

bool IsDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// "-" only before a value that did not round to zero; an integer part without
// leading zeros; fraction digits after "." only; an exponent "E", "-" and
// digits without leading zeros, after a single significant digit.
bool IsWellFormed(const std::string& text)
{
    std::string s = text;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative)
        s.erase(0, 1);
    std::string exponent;
    if (const size_t e = s.find('E'); e != std::string::npos) {
        exponent = s.substr(e + 1);
        s.resize(e);
        if (!exponent.empty() && exponent[0] == '-')
            exponent.erase(0, 1);
        if (!IsDigits(exponent) || exponent[0] == '0')
            return false;
    }
    const size_t point = s.find('.');
    const std::string integer = s.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
    if (!IsDigits(integer) || (point != std::string::npos && !IsDigits(fraction)))
        return false;
    if (integer.size() > 1 && integer[0] == '0')
        return false;
    if (!exponent.empty() && (integer.size() != 1 || integer == "0"))
        return false;
    const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    return !(negative && zero);
}

// The encodings arithmetic gives: the explicit integer bit set exactly when
// the exponent field is not zero. The C library prints the others
// (pseudo-denormals, unnormals) inconsistently, so only these must read back.
bool IsCanonical(long double value)
{
    uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    const bool integerBit = (bytes[7] & 0x80) != 0;
    const int exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    return integerBit == (exponent != 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzInput input(data, size);
    const long double value = input.AnyExtended();
    const TFloatFormat format = (input.Byte() & 1) ? TFloatFormat::Fixed : TFloatFormat::General;
    const int32_t p = 1 + input.Byte() % 18;
    const int32_t d = input.Byte() % 19;

    const std::string text = FormatNumber(value, format, p, d);
    const char* formatName = format == TFloatFormat::Fixed ? "fixed" : "general";

    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == "NAN" || text == "INF" || text == "-INF", "%s %d %d of a non-finite value: \"%s\"",
                   formatName, p, d, text.c_str());
        return 0;
    }
    FUZZ_CHECK(IsWellFormed(text), "%s %d %d of %.21Lg: \"%s\"", formatName, p, d, value, text.c_str());
    const bool positional = text.find('E') == std::string::npos;
    if (d > 0 && positional && text.find('.') != std::string::npos)
        FUZZ_CHECK(text.back() != '0', "%s %d %d of %.21Lg keeps a trailing zero: \"%s\"", formatName, p, d,
                   value, text.c_str());

    // Reading back: off by no more than the p-th significant digit, and in the
    // fixed format also the d-th decimal, can round; the 18-digit first
    // rounding and the reading itself add a little, a denormal its spacing.
    if (!IsCanonical(value) || std::fabs(value) >= 1e4931L)
        return 0; // rounding up may carry past the largest extended value
    long double back = 0;
    try {
        back = ParseDecimal(text);
    } catch (const EConvertError&) {
        FUZZ_CHECK(false, "%s %d %d of %.21Lg: \"%s\" does not read back", formatName, p, d, value, text.c_str());
    }
    long double tolerance = std::fabs(value) * std::pow(10.0L, 1 - p) * 1.01L + LDBL_TRUE_MIN;
    if (format == TFloatFormat::Fixed && positional)
        tolerance += std::pow(10.0L, -d) * 0.51L;
    FUZZ_CHECK(std::fabs(back - value) <= tolerance, "%s %d %d of %.21Lg: \"%s\" reads back as %.21Lg",
               formatName, p, d, value, text.c_str(), back);
    return 0;
}
