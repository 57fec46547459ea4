// Holds a text on the X11 clipboard after the program that put it there has
// ended: on X11 the clipboard lives in its owner, and without a clipboard
// manager the next laboratory program would find it empty. Ends as soon as
// something else takes the clipboard, or with the session.
#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(arguments.at(1));
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard] {
        if (!clipboard->ownsClipboard())
            QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
