/*
 * Turns text of unknown content into text that can be printed. Printable does the escaping of
 * characters and the other two build on it: PrintableLines applies it between line feeds, and
 * ShownBytes first spells out the bytes that form no UTF-8 sequence.
 */
#include "Printable.h"

#include <QString>

#include "datafile/VisibleText.h"

namespace {

// The length of the UTF-8 sequence at this place, 0 when it is not one.
size_t SequenceLength(const std::string& bytes, size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                                     : (lead & 0xF8) == 0xF0                 ? 4
                                                                                             : 0;
    // 0xC0 and 0xC1 could only begin an overlong form of an ASCII character, so a two-byte lead
    // starts at 0xC2.
    if (length == 0 || at + length > bytes.size() || (length == 2 && lead < 0xC2))
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

std::string Printable(const std::string& utf8)
{
    return VisibleText(QString::fromStdString(utf8)).toStdString();
}

std::string PrintableLines(const std::string& utf8)
{
    std::string shown;
    size_t start = 0;
    for (;;) {
        const size_t end = utf8.find('\n', start);
        // On the last piece end is npos and the count is huge; substr cuts it at the end of the
        // text.
        shown += Printable(utf8.substr(start, end - start));
        if (end == std::string::npos)
            return shown;
        shown += '\n';
        start = end + 1;
    }
}

std::string ShownBytes(const std::string& bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string shown;
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = SequenceLength(bytes, at);
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(bytes[at]);
            // The byte 0xFF gives \xff. Only one byte is passed over, so a sequence starting right
            // behind it is still recognised.
            shown += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
            ++at;
            continue;
        }
        shown += bytes.substr(at, length);
        at += length;
    }
    return Printable(shown);
}
