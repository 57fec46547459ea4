// What a screen reader is told about the two tables of the main window beyond
// the texts they show: where a row starts, which row is the best variant, and
// what each reference value is.
#pragma once

#include <QString>

class QAbstractButton;
class TStringGrid;

// The first cell of each variant's row is read with its variant number, so
// that the reading of a row starts with it.
void DescribeResultRows(TStringGrid& grid);
// Each reference value is read with its label.
void DescribeReferenceRows(TStringGrid& grid);

// The current cell when the table gets the focus back: its column, its value
// and its variant, «Nx: 5; № вар. 3».
QString CurrentCellReading(const TStringGrid& grid);

// The best variant in words, from the texts its row shows:
// «Наилучший вариант — № 10: плата 130x170, корпус 3М, K = 1.8824».
QString BestVariantAnnouncement(const TStringGrid& grid, int row);
// After the best variant has been marked: its «Пок. кач.» cell becomes the
// current cell and comes into view, its row is marked for a screen reader and
// the result is said through the button that asked for it.
void PresentBestVariant(TStringGrid& grid, int row, QAbstractButton& button);
// The mark is taken off the row (the mark on the screen has gone).
void ForgetBestVariant(TStringGrid& grid);

// Said by a screen reader on the button before it is pressed.
extern const char* const kBestVariantButtonDescription;
