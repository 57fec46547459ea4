// Renders every page of the help, whole, into PNG files, so that the pages can
// be read and their pictures looked at without a display. With QT_SCALE_FACTOR=2
// in the environment the pages come out at a device pixel ratio of 2.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollBar>
#include <QTextDocument>
#include <cstdio>

#include "Fonts.h"
#include "HelpBrowser.h"
#include "HelpPages.h"
#include "HelpTopics.h"
#include "HelpWindow.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDesignFonts();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    THelpWindow window;
    window.ShowPage(ContentsUrl(), nullptr);
    for (const QString& page : HelpPageNames()) {
        window.resize(720, 600);
        window.ShowPage(HelpPageUrl(page), nullptr);
        THelpBrowser& browser = window.Browser();
        // Tall enough for the whole page: no scrolling left.
        const int rest = window.height() - browser.viewport()->height();
        window.resize(720, rest + static_cast<int>(browser.document()->size().height()) + 8);
        QApplication::processEvents();
        const QString file = folder.filePath(QString(page).replace(QStringLiteral(".html"), QStringLiteral(".png")));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
