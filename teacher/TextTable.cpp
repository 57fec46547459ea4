#include "TextTable.h"

#include <algorithm>

#include "explanations/DerivationText.h"

std::string AlignedTable(const std::vector<TTextRow>& rows)
{
    std::vector<std::size_t> widths;
    for (const TTextRow& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], explain::CharacterCount(row[c]));
    }
    std::string table;
    for (const TTextRow& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += "  ";
            line += row[c] + std::string(widths[c] - explain::CharacterCount(row[c]), ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        table += line + '\n';
    }
    return table;
}
