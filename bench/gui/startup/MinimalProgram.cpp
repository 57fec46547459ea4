// The yardstick for the program's start: the least a Qt Widgets program with
// the same kind of window does, a maximised main window holding a tab widget.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget(tabs), QStringLiteral("1"));
    window.setCentralWidget(tabs);
    window.showMaximized();
    return QApplication::exec();
}
