// The program's icon for every window, handed to the desktop once the main
// window has been drawn: on X11 its bitmaps travel to the server as one
// property of some 100 KB, which the window's first appearance need not wait
// for. The taskbar shows it a moment after the window.
#pragma once

#include <QIcon>

class QWidget;

// The icon at each side it was rendered at.
QIcon AppIcon();

// Makes AppIcon() the application's window icon right after `window`'s first paint.
void SetAppIconOnceDrawn(QWidget& window);
