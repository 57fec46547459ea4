/*
 * Gives the derivations their variant lookup and their text alignment; lengths and cuts count only
 * the bytes that begin a UTF-8 character.
 */
#include "DerivationText.h"

namespace explain {

namespace {

bool IsContinuationByte(char c)
{
    // Continuation bytes have the bits 10xxxxxx: "№" is E2 84 96, so only E2 counts.
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

} // namespace

const TLayoutVariant& VariantAt(int k)
{
    return Variants.at(static_cast<std::size_t>(k));
}

std::size_t CharacterCount(const std::string& utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        if (!IsContinuationByte(c))
            ++count;
    return count;
}

std::string FirstCharacters(const std::string& utf8, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // The counter moves on lead bytes only, so the cut falls just before character number
        // count, counted from zero, and splits none.
        if (!IsContinuationByte(utf8[i]) && characters++ == count)
            return utf8.substr(0, i);
    }
    return utf8;
}

std::string RightAligned(const std::string& utf8, std::size_t width)
{
    const std::size_t length = CharacterCount(utf8);
    return length < width ? std::string(width - length, ' ') + utf8 : utf8;
}

std::string QualityFigureText(long double value)
{
    return FormatFixed(value, 10, 4);
}

std::string RowNumberText(int row)
{
    return row < 10 ? " " + IntText(row) : IntText(row);
}

} // namespace explain
