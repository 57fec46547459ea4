// The program's own accessible interfaces, put in before any window is made:
// its line edits, its help page, and its panels, which a screen reader would
// otherwise take for windows ("рамка") or for layered panes.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

void InstallAccessibility();

// The interface the program gives an object of the class named, or null where
// Qt's own serves.
QAccessibleInterface* ProgramAccessible(const QString& className, QObject* object);
