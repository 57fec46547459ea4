/*
 * Makes the heading row and the data row of the answer key. Both walk kBestRowColumns between two
 * leading and three closing cells, 2 + 8 + 3 = 13 in all, so a cell added to one row needs its
 * partner at the same place in the other.
 */
#include "AnswerRow.h"

#include "explanations/DerivationText.h"
#include "design/Maindef.h"
#include "design/ResultColumns.h"
#include "mainwindow/ResultTexts.h"

namespace {

// Number, board, package of cells, housing, m, V, λ and K.
constexpr int kBestRowColumns[] = {
    ResultColumn::Variant, ResultColumn::BoardSize, ResultColumn::Package,          ResultColumn::Housing,
    ResultColumn::Mass,    ResultColumn::Volume,    ResultColumn::FailureIntensity, ResultColumn::Quality,
};

// The blanks that end some headings only widen the program's columns.
std::string Trimmed(std::string heading)
{
    heading.erase(heading.find_last_not_of(' ') + 1);
    return heading;
}

} // namespace

TTextRow AnswerHeadings()
{
    TTextRow headings{"Файл", "Вариантов"};
    for (const int column : kBestRowColumns)
        headings.push_back(Trimmed(ResultHeadings.at(static_cast<size_t>(column))));
    for (const char* normalised : {"Норм. масса", "Норм. объём", "Норм. инт. отк."})
        headings.emplace_back(normalised);
    return headings;
}

TTextRow AnswerRow(const std::string& file)
{
    TTextRow row{file, IntText(VariantCount)};
    for (const int column : kBestRowColumns)
        row.push_back(ResultCellFor(column, BestVariant));
    const auto& normalised = NormalizedValues.at(static_cast<size_t>(BestVariant));
    // The figures are read from index 1, and their order has to match the three normalised
    // headings in AnswerHeadings: mass, volume, failure rate.
    for (size_t j = 1; j <= 3; ++j)
        row.push_back(explain::QualityFigureText(normalised.at(j)));
    return row;
}
