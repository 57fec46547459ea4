// Holds a text on the X11 clipboard after the program that put it there has
// ended: on X11 the clipboard lives in its owner, and without a clipboard
// manager the next laboratory program would find it empty. The text comes on
// standard input, UTF-8, whatever its length. Ends as soon as something else
// takes the clipboard, or with the session, and at once when it cannot take
// the clipboard: it must never stay holding nothing.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // On Wayland a program without a window cannot take the clipboard, yet
    // would believe it owns what it offered.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 2;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QString text = QString::fromUtf8(input.readAll());
    if (text.isEmpty())
        return 2;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (!clipboard->ownsClipboard())
        return 3;
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard] {
        if (!clipboard->ownsClipboard())
            QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
