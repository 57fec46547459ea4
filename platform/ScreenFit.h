// Every window of the program fits the screen it opens on and opens on it: labs
// run screens of 1024×768 and large texts, where a window laid out for a larger
// screen would put its buttons out of reach.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QFontMetrics;
class QScreen;
class QWidget;

// The screen a window opens on: its parent's, else the one it stands on.
const QScreen* ScreenOf(const QWidget& window);

// The place of a window's frame within the available area: no larger than the
// area, and moved inside it where it stands partly outside.
QRect FitFrameInto(const QRect& frame, const QRect& available);

// The decorations around a window: as framed, but never less than what the
// common desktops add (a title bar, thin borders).
QMargins FrameMarginsOf(const QWidget& window);

// Fits a top-level window, decorations included, into the available area of
// the screen it opens on (its parent's, else the one it stands on).
void FitOnScreen(QWidget& window);

// Once, after QApplication exists: every window and dialog, Qt's own included,
// is fitted whenever it is shown. Maximised and full-screen windows, menus and
// tooltips are the system's to place.
void InstallScreenFitting();

// A message cut to at most maxLines lines as a box shows them, a line wider
// than lineWidth counting as the lines it wraps into; the last line kept then
// says how many lines were left out.
QString CutToLines(const QString& text, const QFontMetrics& metrics, int lineWidth, int maxLines);
