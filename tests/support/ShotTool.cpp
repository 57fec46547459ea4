/*
 * Prepares an offscreen application, then hands the output folder to the caller's function.
 */
#include "ShotTool.h"

#include <QApplication>
#include <cstdio>

#include "platform/Fonts.h"

int RunShotTool(int argc, char** argv, const std::function<int(const QDir&)>& shoot)
{
    // Set before QApplication is built, since its constructor picks the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDesignFonts();
    // Checked after QApplication has removed Qt's own options from argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    return shoot(QDir(QString::fromLocal8Bit(argv[1])));
}

bool SaveShot(const QPixmap& shot, const QDir& folder, const QString& name)
{
    const QString file = folder.filePath(name);
    if (shot.save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}
