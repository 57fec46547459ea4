// The windows are designed with Windows font families ("System", "MS Sans Serif",
// "Arial Cyr", "Courier New"). Every font of the program is made here, with the
// installed families that stand in for them and carry Cyrillic glyphs.
//
// The fonts name the installed families directly instead of leaving the
// Windows names to font substitution: Qt runs a full fontconfig sort for every
// family name it meets, known or not, and those sorts were a good part of the
// program's start.
#pragma once

#include <QFont>
#include <QStringView>

// The designed font: the family as the window names it, the size in pixels.
QFont DesignFont(QStringView windowsFamily, int pixelSize);

// Once, after QApplication exists and before any window: the default font of
// every control that names none (message boxes, tooltips) in the same
// proportional family, at the platform's own size.
void InstallDesignFonts();
