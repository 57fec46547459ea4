// Entry of the tools that render windows into PNG files without a display,
// `<tool> <folder>`: a QApplication on the offscreen platform with the
// program's fonts, and the writing of one picture.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>

#include <functional>

// Runs `shoot` on the folder named on the command line; what it returns is the
// tool's exit status (2 when the folder is missing).
int RunShotTool(int argc, char** argv, const std::function<int(const QDir&)>& shoot);
// Writes `shot` into `folder` as `name`, saying on stderr when it cannot.
bool SaveShot(const QPixmap& shot, const QDir& folder, const QString& name);
