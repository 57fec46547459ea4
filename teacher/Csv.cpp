/*
 * Builds table text in memory from rows of ready-made strings. TableText picks the form: the
 * aligned one is left to AlignedTable, while the two CSV forms go row by row through CsvRow, which
 * quotes fields according to the separator in use.
 */
#include "Csv.h"

#include <regex>

#include "TextTable.h"

namespace {

bool NeedsQuotes(const std::string& field, char separator)
{
    // The separator is part of the test, so "1,5" is quoted between commas but stays bare between
    // semicolons, as the decimal commas of the Russian form do.
    if (field.find_first_of(std::string(1, separator) + "\"\r\n") != std::string::npos)
        return true;
    return !field.empty() && (field.front() == ' ' || field.back() == ' ');
}

std::string CsvField(const std::string& field, char separator)
{
    if (!NeedsQuotes(field, separator))
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string WithDecimalComma(const std::string& field)
{
    // The whole field must match: "-3.50" becomes "-3,50", while "1.2.3", ".5" and "1e-3" stay as
    // they are.
    static const std::regex decimal("-?[0-9]+\\.[0-9]+");
    if (!std::regex_match(field, decimal))
        return field;
    std::string text = field;
    text[text.find('.')] = ',';
    return text;
}

} // namespace

std::string CsvRow(const TTextRow& fields, char separator)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += separator;
        row += CsvField(fields[i], separator);
    }
    return row + "\r\n";
}

std::string TableText(const std::vector<TTextRow>& rows, TTableForm form)
{
    std::string text;
    switch (form) {
    case TTableForm::Aligned:
        return AlignedTable(rows);
    case TTableForm::Csv:
        for (const TTextRow& row : rows)
            text += CsvRow(row);
        return text;
    case TTableForm::CsvRussian:
        text = "\xEF\xBB\xBF";
        for (const TTextRow& row : rows) {
            TTextRow russian;
            for (const std::string& field : row)
                russian.push_back(WithDecimalComma(field));
            text += CsvRow(russian, ';');
        }
        return text;
    }
    return text;
}
