#include "ResultsCellDelegate.h"

#include <QPainter>

#include "design/Maindef.h"

void GridDrawCell(QPainter& painter, const QRect& cellRect, int column, int row)
{
    if (row != HighlightRow || column <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(cellRect, HighlightXorColour);
    painter.restore();
}

void TResultsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The model leaves out the heading row and the heading column.
    GridDrawCell(*painter, option.rect, index.column() + 1, index.row() + 1);
}
