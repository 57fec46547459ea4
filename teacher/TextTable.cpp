/*
 * Lays out rows as aligned text in three passes: make the cells printable, measure the columns,
 * pad and join. Printable comes first because an escape is longer than the character it replaces,
 * which would upset widths measured earlier.
 */
#include "TextTable.h"

#include <algorithm>

#include "explanations/DerivationText.h"
#include "Printable.h"

std::string AlignedTable(const std::vector<TTextRow>& shownRows)
{
    // A cell never holds a line break or any other control character.
    std::vector<TTextRow> rows;
    for (const TTextRow& row : shownRows) {
        TTextRow& printable = rows.emplace_back();
        for (const std::string& cell : row)
            printable.push_back(Printable(cell));
    }
    std::vector<std::size_t> widths;
    for (const TTextRow& row : rows) {
        // Rows may differ in length; the widths grow to the longest and new columns start at 0.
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
        // For a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        table += line + '\n';
    }
    return table;
}
