// Renders every page of the help, whole, into PNG files, so that the pages can
// be read and their pictures looked at without a display. With QT_SCALE_FACTOR=2
// in the environment the pages come out at a device pixel ratio of 2.
#include <QApplication>
#include <QScrollBar>
#include <QTextDocument>

#include "help/HelpBrowser.h"
#include "help/HelpPages.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "tests/support/ShotTool.h"

int main(int argc, char** argv)
{
    return RunShotTool(argc, argv, [](const QDir& folder) {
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
            if (!SaveShot(window.grab(), folder,
                          QString(page).replace(QStringLiteral(".html"), QStringLiteral(".png"))))
                return 1;
        }
        return 0;
    });
}
