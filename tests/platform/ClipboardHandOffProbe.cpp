// Hands the text read on standard input on as the program does after "Далее":
// the hand-off, then the next program (the one named on the command line, if
// any, with the rest of the command line as its arguments), then the end
// through QtClipboard::KeepAfterExit and a while of tearing down, as the
// program's windows take, in which no clipboard request is answered.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "platform/QtPlatform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    QtClipboard clipboard;
    clipboard.HandOff(QString::fromUtf8(input.readAll()));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && !QProcess::startDetached(arguments.at(1), arguments.mid(2)))
        return 2;
    clipboard.KeepAfterExit();
    QThread::msleep(300);
    return 0;
}
