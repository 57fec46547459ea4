/*
 * Builds two tables for one file out of the design store: a results row for each variant, then the
 * closing lines of the best variant's derivations. Outcome gives ExplainColumn a callback that
 * keeps the lines EndsInValue accepts, and TableText lays out both tables. Nothing is calculated
 * anew here, so the store must still hold this file's results.
 */
#include "AnswerDetails.h"

#include <cctype>

#include "Csv.h"
#include "design/Maindef.h"
#include "explanations/Derivations.h"
#include "mainwindow/ResultTexts.h"

namespace {

std::string Trimmed(std::string text)
{
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A line that ends in a value: after its last "=" a number ("= 0.054587 кг."),
// not a formula ("= 1E-4*Nf, где").
bool EndsInValue(const std::string& line)
{
    const size_t equals = line.rfind('=');
    if (equals == std::string::npos)
        return false;
    std::string value = Trimmed(line.substr(equals + 1));
    // Drops the unit after the number: "0.054587 кг." becomes "0.054587".
    value = value.substr(0, value.find(' '));
    while (!value.empty() && (value.back() == '.' || value.back() == ','))
        value.pop_back();
    // "1E-4*Nf" fails on its "*". The digit in front is asked for because "E" or "-" alone would
    // pass the character test.
    return !value.empty() && value.find_first_not_of("0123456789.E-") == std::string::npos
           && std::isdigit(static_cast<unsigned char>(value.front()));
}

// The lines of a column's derivation where its values come out, in its order.
std::vector<std::string> Outcome(int column)
{
    std::vector<std::string> lines;
    ExplainColumn(
        column, BestVariant,
        [&lines](const std::string& line) {
            if (EndsInValue(line))
                lines.push_back(Trimmed(line));
        },
        ResultCellFor);
    return lines;
}

} // namespace

std::string AnswerDetails(const std::string& file, TTableForm form)
{
    std::vector<TTextRow> variants{{"Файл"}};
    for (const std::string& heading : ResultHeadings)
        variants.front().push_back(Trimmed(heading));
    for (int32_t k = 1; k <= VariantCount; ++k) {
        TTextRow& row = variants.emplace_back(TTextRow{file});
        for (int column = 0; column < ResultColumnCount; ++column)
            row.push_back(ResultCellFor(column, k));
    }
    std::vector<TTextRow> derivations{{"Файл", "№ вар.", "Величина", "Итог расчёта"}};
    for (int column = 0; column < ResultColumnCount; ++column)
        for (const std::string& line : Outcome(column))
            derivations.push_back({file, IntText(BestVariant), Trimmed(ResultHeadings.at(static_cast<size_t>(column))), line});
    const std::string gap = form == TTableForm::Aligned ? "\n" : "\r\n";
    return gap + TableText(variants, form) + gap + TableText(derivations, form);
}
