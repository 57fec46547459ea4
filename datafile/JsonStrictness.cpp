/*
 * Scans the bytes once, tracking whether it is inside a string, and stops at the first fault.
 */
#include "JsonStrictness.h"

std::optional<qsizetype> FindLaxJson(const QByteArray& json)
{
    if (json.startsWith("\xEF\xBB\xBF"))
        return 0;
    bool inString = false;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const auto c = static_cast<unsigned char>(json[at]);
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c < 0x20)
            return at;
        // Skips the escaped byte, so \" does not end the string.
        if (c == '\\')
            ++at;
        else if (c == '"')
            inString = false;
    }
    return std::nullopt;
}
