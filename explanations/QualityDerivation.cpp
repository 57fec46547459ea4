// The derivation of the complex quality index: the criteria of every variant as the
// results table shows them, the same normalised, and the weighted sum of variant k.
// The matrices are laid out for the monospaced font of the calculation window.
#include "Derivations.h"

#include "DerivationText.h"
#include "design/ResultColumns.h"

namespace {

constexpr std::size_t FieldWidth = 10;

std::string F4(long double value)
{
    return explain::QualityFigureText(value);
}

std::string Field(const std::string& text)
{
    return explain::RightAligned(text, FieldWidth);
}

} // namespace

void ExplainQuality(const LineSink& writeLine, const CellTextSource& shownCell, int k)
{
    writeLine("Расчет комплексного показателя качества конструкции блока");
    writeLine("");
    writeLine("Матрица показателей для каждого варианта:");
    writeLine("№     Масса     Объём  инт.отказов");
    for (int r = 1; r <= VariantCount; ++r) {
        writeLine(explain::RowNumberText(r) + Field(shownCell(ResultColumn::Mass, r)) +
                       Field(shownCell(ResultColumn::Volume, r)) + Field(shownCell(ResultColumn::FailureIntensity, r)));
    }
    writeLine("");
    writeLine("Матрица нормированных параметров:");
    writeLine("№     Масса     Объём  инт.отказов");
    for (int r = 1; r <= VariantCount; ++r) {
        std::string line = explain::RowNumberText(r);
        for (int j = 1; j <= 3; ++j)
            line += Field(explain::FirstCharacters(F4(NormalizedValues.at(static_cast<std::size_t>(r)).at(j)), FieldWidth));
        writeLine(line);
    }
    writeLine("");
    writeLine("Определение комплексного показателя качества:");
    // The weight of cost takes no part: no cost is computed.
    const auto& x = NormalizedValues.at(static_cast<std::size_t>(k));
    writeLine("K = " + F4(x[1]) + "*" + F4(Phi1) + " + " + F4(x[2]) +
                   "*" + F4(Phi2) + " + " + F4(x[3]) + "*" + F4(Phi3) +
                   " = " + F4(explain::VariantAt(k).QualityIndex));
}
