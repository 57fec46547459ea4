// The calculation window: a text beside the main window in which the derivation of
// a double-clicked value of the results table is written out. It is created hidden
// with the main window, hides instead of closing, and keeps its place and size
// from one showing to the next.
#pragma once

#include <QString>
#include <QWidget>

#include "Derivations.h"

class QCloseEvent;
class QPlainTextEdit;

class TCalcBoard : public QWidget {
    Q_OBJECT

public:
    explicit TCalcBoard(QWidget* mainWindow = nullptr);

    void ClearCalcWindow();
    // An empty text appends an empty line.
    void AppendCalcLine(const QString& line);
    // AppendCalcLine for the derivation routines, which write UTF-8 lines.
    LineSink CalcLineSink();
    QString Text() const;

    // Shows the window for a derivation and brings it to the front, also when an
    // earlier derivation shows it already.
    void ShowForDerivation();
    // Raises and activates the shown window, its text ready for the arrow keys.
    void BringToFront();
    // The same as the close box: the window hides until the next derivation.
    void RequestClose();
    // Replaces the text by the derivation of the results-table cell (column, row).
    void ExplainCell(int column, int row, const CellTextSource& shownCell);

    // The answer to every close request: hide, and keep the window for the next
    // derivation. Returns whether the toolkit may let the window go.
    bool FormCloseQuery();

    void setVisible(bool visible) override;

signals:
    // Esc has hidden the window: the results table takes the focus again.
    void Dismissed();
    // F6 or Ctrl+Tab: the student turns to the results table, the window stays.
    void TableRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The text area, made when first written to or shown: the program's main
    // window comes up sooner without it.
    QPlainTextEdit& Memo();
    void SetUpKeys();
    void PlaceForFirstShowing();
    void FitOuterSizeOnceFrameIsKnown();

    QPlainTextEdit* Memo1 = nullptr;
    int lineCount_ = 0;
    bool placed_ = false;
    bool outerSizePending_ = false;
};
