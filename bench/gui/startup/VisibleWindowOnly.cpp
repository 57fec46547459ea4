// The floor for the program's start: only what its start window shows, built
// from the program's own panel and fonts: the five commands shown on the
// left, the four tabs, the disabled "best variant" command and the blue
// caption. The hidden controls (the tables, the chart page, the wizard, the
// calculation window) are left out, so the gap between this and the program
// is all that deferring them could still save.
#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "mainwindow/CaptionPanel.h"
#include "platform/Fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallDesignFonts();
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    auto* commands = new TPanel(central);
    commands->setFixedWidth(139);
    const std::pair<QString, QRect> shownCommands[] = {
        {QStringLiteral("&Начать..."), {14, 32, 110, 33}},    {QStringLiteral("&Открыть..."), {14, 224, 110, 33}},
        {QStringLiteral("&Сохранить..."), {14, 288, 110, 33}}, {QStringLiteral("С&правка"), {14, 352, 110, 33}},
        {QStringLiteral("&Выход"), {14, 700, 110, 31}},
    };
    for (const auto& [text, geometry] : shownCommands)
        (new QPushButton(text, commands))->setGeometry(geometry);
    row->addWidget(commands);

    auto* notebook = new QTabWidget(central);
    notebook->tabBar()->setFont(DesignFont(u"MS Sans Serif", 11));
    auto* results = new QWidget(notebook);
    auto* page = new QVBoxLayout(results);
    page->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new TPanel(results);
    buttons->setFixedHeight(47);
    auto* best = new QPushButton(QStringLiteral("Выделить наилучший вариант"), buttons);
    best->setGeometry(24, 6, 230, 33);
    best->setFont(DesignFont(u"Arial Cyr", 13));
    best->setEnabled(false);
    page->addWidget(buttons);
    auto* caption = new TCaptionPanel(results);
    caption->SetCaptionFont(StartCaptionFont());
    caption->SetCaptionColor(QColor(0, 0, 255));
    caption->SetCaption(QStringLiteral("Для выполнения работы нажмите кнопку \"Начать\""));
    page->addWidget(caption, 1);
    notebook->addTab(results, QStringLiteral("Результаты"));
    for (const QString& title : {QStringLiteral("Эскиз"), QStringLiteral("График"), QStringLiteral("Справочник")})
        notebook->addTab(new QWidget(notebook), title);
    row->addWidget(notebook);

    window.setCentralWidget(central);
    window.showMaximized();
    return QApplication::exec();
}
