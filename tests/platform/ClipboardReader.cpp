// A stand-in for the next program's first look at the clipboard: shows a small
// window, as a Windows program run through wine does, and once it has the
// keyboard (XWayland hands the Wayland clipboard only to a focused X window),
// or after three seconds, writes the clipboard's text to standard output.
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("clipboard reader"));
    window.resize(120, 80);
    bool read = false;
    const auto readOnce = [&read] {
        if (read)
            return;
        read = true;
        std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    };
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [&readOnce](QWindow* focus) {
        if (focus != nullptr)
            readOnce();
    });
    QTimer::singleShot(3000, &app, readOnce);
    window.show();
    return QApplication::exec();
}
