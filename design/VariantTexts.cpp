/*
 * Builds display texts from the catalogue arrays by row; a negative row or housing turns into a
 * huge index in the cast, which at() then has to reject.
 */
#include "VariantTexts.h"

#include "Maindef.h"

std::string BoardSizeText(int32_t row)
{
    const auto i = static_cast<size_t>(row);
    return PlainText(BoardSizeX.at(i)) + "x" + PlainText(BoardSizeY.at(i));
}

std::string DimensionsText(long double l, long double h, long double b)
{
    return FormatFixed(l, 10, 1) + "x" + FormatFixed(h, 10, 1) + "x" + FormatFixed(b, 10, 1);
}

std::string HousingText(int32_t housing)
{
    const auto h = static_cast<size_t>(housing);
    return HousingNames.at(h) + " (" + DimensionsText(HousingL.at(h), HousingH.at(h), HousingB.at(h)) + ")";
}
