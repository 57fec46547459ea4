/*
 * Draws a result cell in the standard way and then inverts selected colour bits over it if its row
 * is the best variant's. Because the inversion also changes the text, paint first swaps the
 * palette's text colour for one that comes out readable afterwards. Which row is marked is read
 * from the shared HighlightRow at each paint, so a change shows only once the cells are repainted.
 */
#include "ResultsCellDelegate.h"

#include <QPainter>

#include "design/Maindef.h"
#include "platform/Contrast.h"

namespace {

bool Marked(int column, int row)
{
    return row == HighlightRow && column > 0;
}

QColor Flipped(const QColor& colour)
{
    // The exclusive-or also cancels the two opaque alpha bytes to 0, so the colour is rebuilt from
    // red, green and blue alone. Flipping twice gives back the original colour.
    const QRgb rgb = colour.rgb() ^ HighlightXorColour.rgb();
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace

void GridDrawCell(QPainter& painter, const QRect& cellRect, int column, int row)
{
    if (!Marked(column, row))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(cellRect, HighlightXorColour);
    // Without this the exclusive-or mode would stay on the painter for whatever is drawn next.
    painter.restore();
}

QColor MarkedTextColour(const QColor& background, const QColor& text, bool selected)
{
    if (!selected && background == QColor(Qt::white) && text == QColor(Qt::black))
        return text;
    // Legibility is judged on the flipped colours, the ones finally seen; the outer flip converts
    // the answer back to what must be drawn beforehand.
    return Flipped(LegibleOn(Flipped(background), Flipped(text)));
}

void TResultsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    // The model leaves out the heading row and the heading column.
    const int column = index.column() + 1;
    const int row = index.row() + 1;
    QStyleOptionViewItem shown(option);
    if (Marked(column, row)) {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // The replacement has to go into the colour group matching the cell's state, since a
        // colour set in another group would not be used for the text.
        const QPalette::ColorGroup group = !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                           : option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                          : QPalette::Inactive;
        const QPalette::ColorRole textRole = selected ? QPalette::HighlightedText : QPalette::Text;
        const QColor background = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        shown.palette.setColor(group, textRole,
                               MarkedTextColour(background, option.palette.color(group, textRole), selected));
    }
    QStyledItemDelegate::paint(painter, shown, index);
    GridDrawCell(*painter, option.rect, column, row);
}
