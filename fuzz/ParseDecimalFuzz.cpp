// Any text typed into a wizard field: ParseDecimal must accept exactly the
// decimal numbers of its form, and read each to the value the C library's own
// reader gives in the "C" locale.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "design/DesignErrors.h"
#include "FuzzCheck.h"
#include "design/NumberText.h"

namespace {

// The reference reading: blanks trimmed, the first comma taken as the point, a
// separator without digits read as 0; the C library then has to read the
// whole rest, and its characters are kept to those of a plain decimal number,
// so that its hexadecimal, "inf" and "nan" forms do not count.
std::optional<long double> ReferenceReading(std::string text)
{
    if (const size_t comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.find_first_not_of("+-0123456789.eE") != std::string::npos)
        return std::nullopt;
    const size_t mantissaEnd = std::min(text.find_first_of("eE"), text.size());
    const size_t point = text.find('.');
    const bool mantissaHasDigit = text.find_first_of("0123456789") < mantissaEnd;
    if (!mantissaHasDigit && point < mantissaEnd)
        text.insert(point, "0");

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char* end = nullptr;
    const long double value = strtold_l(text.c_str(), &end, cLocale);
    if (end != text.c_str() + text.size() || std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<long double> expected = ReferenceReading(text);

    std::optional<long double> read;
    try {
        read = ParseDecimal(text);
    } catch (const EConvertError&) {
        // Not a number of the accepted form: the wizard shows its own message.
    }

    FUZZ_CHECK(read.has_value() == expected.has_value(), "text \"%s\": %s, the reference %s",
               text.c_str(), read ? "accepted" : "rejected", expected ? "accepts" : "rejects");
    if (read) {
        FUZZ_CHECK(std::isfinite(*read), "text \"%s\" read as %Lg", text.c_str(), *read);
        FUZZ_CHECK(*read == *expected, "text \"%s\" read as %.21Lg, the reference %.21Lg",
                   text.c_str(), *read, *expected);
    }
    return 0;
}
