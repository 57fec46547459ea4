/*
 * Gives assistive technology spoken versions of the two tables, stored in the model under the
 * accessible roles, and moves to and announces the best variant. Row readings use the text role
 * and the best-variant mark uses the description role, so setting or clearing one leaves the other
 * intact. The readings are copies made from the cells at the time of the call, so the Describe
 * functions must run after the grid is filled and again after its texts change.
 */
#include "TableReading.h"

#include <QAbstractButton>
#include <QItemSelectionModel>

#include "accessibility/Announcements.h"
#include "design/ResultColumns.h"
#include "StringGrid.h"

namespace {

const QString kBestRowMark = QStringLiteral("наилучший вариант");

QModelIndex CellIndex(const TStringGrid& grid, int column, int row)
{
    // Converts a grid address to a model index. Headings lie outside the model, so their addresses
    // give an invalid index, which SetReading skips.
    return grid.model()->index(row - (grid.HasHeadingRow() ? 1 : 0), column - 1);
}

void SetReading(TStringGrid& grid, int column, int row, int role, const QString& text)
{
    const QModelIndex index = CellIndex(grid, column, row);
    // An empty text is stored as an invalid QVariant, which clears the role instead of leaving an
    // empty string in it.
    if (index.isValid())
        grid.model()->setData(index, text.isEmpty() ? QVariant() : QVariant(text), role);
}

QString Heading(const TStringGrid& grid, int column)
{
    return grid.Cell(column, 0).trimmed();
}

// A housing is named before its dimensions: «3М   (300*...)».
QString HousingName(const QString& cell)
{
    // A text without a bracket is returned whole, apart from the trimming.
    return cell.section(u'(', 0, 0).trimmed();
}

} // namespace

const char* const kBestVariantButtonDescription =
    "Найти наилучший вариант, сделать его строку текущей и назвать его";

void DescribeResultRows(TStringGrid& grid)
{
    for (int row = 1; row < grid.RowCount(); ++row) {
        // The variant number sits in the heading column, which has no model cell, so it is spoken
        // as part of the scheme cell: "№ вар. 3; Комп: 2" for variant 3 with scheme 2.
        SetReading(grid, ResultColumn::Scheme, row, Qt::AccessibleTextRole,
                   QStringLiteral("%1 %2; %3: %4")
                       .arg(Heading(grid, ResultColumn::Variant), grid.Cell(ResultColumn::Variant, row).trimmed(),
                            Heading(grid, ResultColumn::Scheme), grid.Cell(ResultColumn::Scheme, row).trimmed()));
    }
}

void DescribeReferenceRows(TStringGrid& grid)
{
    for (int row = 0; row < grid.RowCount(); ++row) {
        const QString value = grid.Cell(1, row).trimmed();
        QString label = grid.Cell(0, row).trimmed();
        // The titles indent their items with a dash: "  - Длина" is trimmed to "- Длина" and then
        // read as "Длина". A row without a value is read as its label alone, with no trailing
        // colon.
        if (label.startsWith(u'-'))
            label = label.mid(1).trimmed();
        SetReading(grid, 1, row, Qt::AccessibleTextRole,
                   value.isEmpty() ? label : QStringLiteral("%1: %2").arg(label, value));
    }
}

QString CurrentCellReading(const TStringGrid& grid)
{
    const TGridCell cell = grid.CurrentCell();
    // CurrentCell returns -1 for both parts when there is no current cell, so testing the column
    // is enough.
    if (cell.column < 0)
        return {};
    return QStringLiteral("%1: %2; %3 %4")
        .arg(Heading(grid, cell.column), grid.Cell(cell.column, cell.row).trimmed(), Heading(grid, ResultColumn::Variant),
             grid.Cell(ResultColumn::Variant, cell.row).trimmed());
}

QString BestVariantAnnouncement(const TStringGrid& grid, int row)
{
    return QStringLiteral("Наилучший вариант — № %1: плата %2, корпус %3, K = %4")
        .arg(grid.Cell(ResultColumn::Variant, row).trimmed(), grid.Cell(ResultColumn::BoardSize, row).trimmed(),
             HousingName(grid.Cell(ResultColumn::Housing, row)), grid.Cell(ResultColumn::Quality, row).trimmed());
}

void ForgetBestVariant(TStringGrid& grid)
{
    // Clears all the cells rather than a remembered row, so the caller need not know which row was
    // marked before.
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int column = 1; column < grid.ColumnCount(); ++column)
            SetReading(grid, column, row, Qt::AccessibleDescriptionRole, QString());
    }
}

void PresentBestVariant(TStringGrid& grid, int row, QAbstractButton& button)
{
    // The old mark goes first, so at most one row carries it. A row outside the table therefore
    // only clears the mark: nothing moves and nothing is announced.
    ForgetBestVariant(grid);
    if (row < 1 || row >= grid.RowCount())
        return;
    for (int column = 1; column < grid.ColumnCount(); ++column)
        SetReading(grid, column, row, Qt::AccessibleDescriptionRole, kBestRowMark);
    // The current cell moves without a selection: the table looks as it did,
    // but for the mark and the scrolling that brings the cell into view.
    const QModelIndex best = CellIndex(grid, ResultColumn::Quality, row);
    grid.selectionModel()->setCurrentIndex(best, QItemSelectionModel::NoUpdate);
    grid.scrollTo(best);
    // The announcement is put together from the row's cell texts, so the row must already be
    // filled in.
    Announce(button, BestVariantAnnouncement(grid, row));
}
