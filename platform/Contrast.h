// Text colours that stay readable on whatever background the desktop's palette
// gives: a colour the program chose for a light window is kept wherever it
// reads well, and made lighter or darker, in its own hue, where it would not.
#pragma once

#include <QColor>

// WCAG 2's figure for ordinary text.
constexpr double LegibleContrast = 4.5;

// WCAG 2's contrast ratio of two opaque colours, from 1 (the same) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `preferred` where it reaches LegibleContrast on `background`; otherwise the
// least blend of it toward white or black (whichever the background sets off
// better) that does.
QColor LegibleOn(const QColor& background, const QColor& preferred);
