// Puts the text read on standard input on the clipboard and ends as the program
// does after "Далее": through QtClipboard::KeepAfterExit.
#include <QApplication>
#include <QFile>

#include "platform/QtPlatform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    QtClipboard clipboard;
    clipboard.SetText(QString::fromUtf8(input.readAll()));
    QCoreApplication::processEvents();
    clipboard.KeepAfterExit();
    return 0;
}
