/*
 * Presents a QTableWidget as one grid in which headings have addresses like other cells. Calls
 * that address a cell take grid coordinates and subtract one from the column and headingRows_ from
 * the row to reach the model; column 0 lands in the vertical header, the heading row in the
 * horizontal header, and their crossing in cornerText_. The corner button is handled through an
 * event filter, which paints its text and lets its right edge be dragged. Set the shape before the
 * texts, because SetCell ignores addresses outside the current shape.
 */
#include "StringGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    // Tab leaves the table for the next control; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(true);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // Headings read like the cells: from the left, and they keep their look
        // whatever is selected.
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setHighlightSections(false);
        // Lets columns be made narrower than the style's own minimum, down to one pixel, the same
        // limit that dragging the corner keeps.
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetRowHeight(rowHeight_);
    SetDefaultColumnWidth(64);

    // The corner is a private child of the table view, so it is searched for by type among the
    // direct children. It may come back null, which is why later uses check corner_ first.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_)
        corner_->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the corner could not show
    // its resize cursor on hover. The corner must have been found by now to be in this list.
    for (QWidget* surface : PointerSurfaces())
        surface->setMouseTracking(true);
}

void TStringGrid::SetHeadingRow(bool present)
{
    // Only the offset changes; the model keeps its rows. With 10 model rows, RowCount goes from 11
    // to 10 when the heading row is removed, and each cell's grid row drops by one. Call SetShape
    // afterwards if the total should stay the same.
    headingRows_ = present ? 1 : 0;
    horizontalHeader()->setVisible(present);
}

void TStringGrid::SetShape(int columnCount, int rowCount)
{
    // Headings are not part of the model: a shape of 14 by 5 with a heading row makes 13 model
    // columns and 4 model rows. The heading column always exists, so a columnCount of 0 still
    // leaves ColumnCount at 1.
    setColumnCount(std::max(columnCount - 1, 0));
    setRowCount(std::max(rowCount - headingRows_, 0));
    FillMissingHeadingItems();
}

// A header section without an item shows its number; a heading never written
// must show nothing.
void TStringGrid::FillMissingHeadingItems()
{
    // SetCell writes through the header items without a null check, so new sections must have
    // theirs before any text is set. Items already present are kept, and with them their headings.
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem());
    for (int r = 0; r < rowCount(); ++r)
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem());
}

QTableWidgetItem* TStringGrid::VerticalHeadingItem(int row) const
{
    // Expects a row below the heading row; SetCell and Cell deal with row 0 of a headed grid
    // before they come here.
    return verticalHeaderItem(row - headingRows_);
}

void TStringGrid::SetCell(int column, int row, const QString& text)
{
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= RowCount())
        return;
    // The heading row is tested before the heading column, so that (0, 0) means the corner when
    // there is a heading row and the first vertical heading when there is none.
    if (row < headingRows_) {
        if (column == 0) {
            cornerText_ = text;
            // The text is painted by PaintCorner rather than held by the button, so a change has
            // to request the repaint itself.
            if (corner_)
                corner_->update();
        } else {
            horizontalHeaderItem(column - 1)->setText(text);
        }
        return;
    }
    if (column == 0) {
        VerticalHeadingItem(row)->setText(text);
        return;
    }
    QTableWidgetItem* cell = item(row - headingRows_, column - 1);
    // Cells get their item on the first write. The flags omit ItemIsEditable, so the text stays
    // read-only independently of the edit triggers.
    if (!cell) {
        cell = new QTableWidgetItem();
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(row - headingRows_, column - 1, cell);
    }
    cell->setText(text);
}

QString TStringGrid::Cell(int column, int row) const
{
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= RowCount())
        return {};
    // Follows the same mapping as SetCell, so a text reads back at the address it was written to.
    // A cell without an item leaves the pointer null and reads as empty.
    const QTableWidgetItem* cell = nullptr;
    if (row < headingRows_) {
        if (column == 0)
            return cornerText_;
        cell = horizontalHeaderItem(column - 1);
    } else if (column == 0) {
        cell = VerticalHeadingItem(row);
    } else {
        cell = item(row - headingRows_, column - 1);
    }
    return cell ? cell->text() : QString();
}

void TStringGrid::SetDefaultColumnWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
    // Column 0 is the vertical header itself, not a section of the horizontal one, so the default
    // size does not reach it.
    SetHeadingColumnWidth(width);
}

void TStringGrid::SetColumnWidth(int column, int width)
{
    if (column == 0)
        SetHeadingColumnWidth(width);
    else
        setColumnWidth(column - 1, width);
}

// The cells, the heading row and the corner move with the heading column at
// once; the table would otherwise place them only at its next resize.
void TStringGrid::SetHeadingColumnWidth(int width)
{
    verticalHeader()->setFixedWidth(width);
    updateGeometries();
}

int TStringGrid::ColumnWidth(int column) const
{
    // A fixed width sets minimum and maximum alike, so the maximum returns the width last given to
    // column 0, whatever the layout has done so far.
    return column == 0 ? verticalHeader()->maximumWidth() : columnWidth(column - 1);
}

void TStringGrid::SetRowHeight(int height)
{
    rowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height);
    // The heading row is not a section of the vertical header and needs its height set separately.
    horizontalHeader()->setFixedHeight(height);
}

TGridCell TStringGrid::MouseToCell(QPoint point) const
{
    const QWidget* cells = viewport();
    if (cells->geometry().contains(point)) {
        // columnAt and rowAt expect viewport coordinates and allow for scrolling themselves, so
        // only the viewport's position is subtracted. In a headed grid, model cell (row 2, column
        // 0) is reported as column 1, row 3; empty space past the last column or row gives -1 for
        // that part alone.
        const QPoint inCells = point - cells->pos();
        const int c = columnAt(inCells.x());
        const int r = rowAt(inCells.y());
        return {c < 0 ? -1 : c + 1, r < 0 ? -1 : r + headingRows_};
    }
    const QHeaderView* top = horizontalHeader();
    if (!top->isHidden() && top->geometry().contains(point)) {
        const int c = top->logicalIndexAt(point.x() - top->x());
        return {c < 0 ? -1 : c + 1, 0};
    }
    const QHeaderView* left = verticalHeader();
    if (!left->isHidden() && left->geometry().contains(point)) {
        const int r = left->logicalIndexAt(point.y() - left->y());
        return {0, r < 0 ? -1 : r + headingRows_};
    }
    if (corner_ && !corner_->isHidden() && corner_->geometry().contains(point))
        return {0, 0};
    return {};
}

TGridCell TStringGrid::CurrentCell() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {};
    return {current.column() + 1, current.row() + headingRows_};
}

void TStringGrid::SetCurrentCell(TGridCell cell)
{
    // A heading cell yields a row or column of -1 here, for which the model returns an invalid
    // index, and the current cell stays where it is.
    const QModelIndex index = model()->index(cell.row - headingRows_, cell.column - 1);
    if (index.isValid())
        setCurrentIndex(index);
}

QString TStringGrid::SelectedText() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return {};
    // The limits start inside out, so the first range replaces all four. The result is the
    // smallest rectangle around every selected range.
    int top = rowCount(), bottom = -1, left = columnCount(), right = -1;
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        bottom = std::max(bottom, range.bottomRow());
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* cell = item(r, c);
            // Unselected and never written cells inside the rectangle become empty fields instead
            // of being dropped, so the columns stay aligned. With a and b selected above c and an
            // unwritten cell, the lines are "a", tab, "b" and then "c", tab, nothing.
            fields << (cell && cell->isSelected() ? cell->text() : QString());
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

QList<QWidget*> TStringGrid::PointerSurfaces() const
{
    QList<QWidget*> surfaces{viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()};
    if (corner_)
        surfaces << corner_;
    return surfaces;
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        // Nothing selected leaves the clipboard as it is.
        if (!selectedRanges().isEmpty())
            emit CopyRequested(SelectedText());
        // Taking the key here keeps the base class from copying the current cell's text to the
        // clipboard on its own.
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (corner_ && watched == corner_) {
        switch (event->type()) {
        case QEvent::Paint:
            PaintCorner(*corner_);
            // Returning true suppresses the button's own painting, which would cover the heading
            // text with a blank section.
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (CornerPointerEvent(*static_cast<QMouseEvent*>(event)))
                return true;
            // A mouse event not used for resizing goes on to the button, so a click away from the
            // border still acts as a normal corner click.
            break;
        default:
            break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

// The corner is the heading of column 0, so its right edge is that column's
// border in the heading row: dragged, it sets the column's width, as the
// headers do for the other columns. True when the event was taken for that.
bool TStringGrid::CornerPointerEvent(QMouseEvent& event)
{
    QAbstractButton& corner = *corner_;
    const int x = event.position().toPoint().x();
    const int grip = corner.style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, &corner);
    // With a width of 64 and a grip of 4, x from 60 to 67 counts as the border.
    const bool onBorder = x >= corner.width() - grip && x < corner.width() + grip;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (event.button() != Qt::LeftButton || !onBorder)
            return false;
        draggingHeadingColumn_ = true;
        dragStartX_ = x;
        dragStartWidth_ = ColumnWidth(0);
        return true;
    case QEvent::MouseMove:
        if (draggingHeadingColumn_) {
            // The width follows from the state at the press, not from the previous move, so
            // rounding or clamping does not accumulate. Pressed at 62 with a width of 64 and moved
            // to 80, it becomes 82; far to the left it stops at 1, so the border can still be
            // found.
            SetColumnWidth(0, std::max(1, dragStartWidth_ + x - dragStartX_));
            return true;
        }
        if (onBorder)
            corner.setCursor(Qt::SplitHCursor);
        else
            corner.unsetCursor();
        return false;
    case QEvent::MouseButtonRelease:
        if (!draggingHeadingColumn_)
            return false;
        draggingHeadingColumn_ = false;
        return true;
    default:
        return false;
    }
}

// The corner is the heading of the heading column; Qt draws it as a blank section.
void TStringGrid::PaintCorner(QAbstractButton& corner) const
{
    QStyleOptionHeader option;
    option.initFrom(&corner);
    // Replaces the state that initFrom filled in, so hover and focus do not alter the heading's
    // look; only enabled and active are added back.
    option.state = QStyle::State_Raised;
    if (corner.isEnabled())
        option.state |= QStyle::State_Enabled;
    if (corner.isActiveWindow())
        option.state |= QStyle::State_Active;
    option.rect = corner.rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = cornerText_;
    // The alignment comes from the horizontal header, so the corner's text lines up like the other
    // column headings.
    option.textAlignment = horizontalHeader()->defaultAlignment();
    QPainter painter(&corner);
    corner.style()->drawControl(QStyle::CE_Header, &option, &painter, &corner);
}
