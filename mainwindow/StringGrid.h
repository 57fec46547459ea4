// A table of texts whose first column, and optionally first row, are headings
// that never scroll away. The window code addresses cells the way the student
// sees them: column 0 is the heading column and, with a heading row, row 0 holds
// the column headings. The heading column is the vertical header, the heading row
// the horizontal header, and their crossing the corner button.
#pragma once

#include <QString>
#include <QTableWidget>

class QAbstractButton;
class QMouseEvent;

struct TGridCell {
    int column = -1; // -1: the point lies beside the columns
    int row = -1;    // -1: the point lies above or below the rows
};

class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // Without a heading row, row 0 is an ordinary row of cells.
    void SetHeadingRow(bool present);
    bool HasHeadingRow() const { return headingRows_ == 1; }

    // Columns and rows, headings included. Rows and columns beyond the new shape
    // disappear with their texts.
    void SetShape(int columnCount, int rowCount);
    int ColumnCount() const { return columnCount() + 1; }
    int RowCount() const { return rowCount() + headingRows_; }

    void SetCell(int column, int row, const QString& text);
    // Empty for a cell never written or outside the table.
    QString Cell(int column, int row) const;

    // The width of every column that has not been given its own, the heading
    // column included.
    void SetDefaultColumnWidth(int width);
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;
    // Every row, the heading row included, has this height.
    void SetRowHeight(int height);
    int RowHeight() const { return rowHeight_; }

    // The cell under a point given in the grid's own coordinates.
    TGridCell MouseToCell(QPoint point) const;
    // The cell that the arrow keys move; -1 and -1 when there is none.
    TGridCell CurrentCell() const;
    // Makes a cell current as the arrow keys would; a heading cell is left alone.
    void SetCurrentCell(TGridCell cell);

    // The selected cells as rows of tab-separated texts, one line per row, so that
    // they paste into a spreadsheet or a report as a table.
    QString SelectedText() const;

    // The widgets that make up the grid's face: the cells' viewport, the two
    // headers and the corner. Pointer events reach these, not the grid itself.
    QList<QWidget*> PointerSurfaces() const;

signals:
    // Ctrl+C (or the platform's copy key) with the selected cells' text, when
    // any cell is selected.
    void CopyRequested(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* VerticalHeadingItem(int row) const;
    void SetHeadingColumnWidth(int width);
    void FillMissingHeadingItems();
    void PaintCorner(QAbstractButton& corner) const;
    bool CornerPointerEvent(QMouseEvent& event);

    int headingRows_ = 1;
    int rowHeight_ = 18;
    QString cornerText_;
    QAbstractButton* corner_ = nullptr;
    // While the heading column's border is dragged: where the press was, and the
    // column's width then.
    bool draggingHeadingColumn_ = false;
    int dragStartX_ = 0;
    int dragStartWidth_ = 0;
};
