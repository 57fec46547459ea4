// Drawing of the results table's cells: the usual drawing first, then the mark
// of the best variant on top of it.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QPainter;

// Exclusive-or with this colour turns a white background light red,
// RGB(255, 160, 160), and black text dark cyan.
inline const QColor HighlightXorColour{0, 95, 95};

// Marks one cell that has just been drawn in the usual way, when it lies in the
// row HighlightRow and is not the variant number (column 0). The mark is an
// exclusive-or over the cell's rectangle, so the cell's own drawing has to come
// first every time; drawn on top of itself it would vanish.
void GridDrawCell(QPainter& painter, const QRect& cellRect, int column, int row);

// The colour to draw a marked cell's text in, so that the exclusive-or turns it
// into one that reads well on the marked background: on the white cells with
// black text the table was designed with, the text as it is (the mark the row
// has always had); on a selected cell or another palette's cells, whatever
// colour its flip reaches WCAG's contrast with.
QColor MarkedTextColour(const QColor& background, const QColor& text, bool selected);

// The delegate of the results table's cells, which are columns 1 to 13 and rows
// 1 to VariantCount of the table (the headings are drawn by the headers).
class TResultsCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
