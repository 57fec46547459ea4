#include "Csv.h"

namespace {

bool NeedsQuotes(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") != std::string::npos)
        return true;
    return !field.empty() && (field.front() == ' ' || field.back() == ' ');
}

std::string CsvField(const std::string& field)
{
    if (!NeedsQuotes(field))
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string CsvRow(const TTextRow& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += CsvField(fields[i]);
    }
    return row + "\r\n";
}
