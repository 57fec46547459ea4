// The program's icon reaches the desktop once the main window has been drawn,
// at every side it was rendered at.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "mainwindow/AppIcon.h"

TEST(AppIcon, ComesRightAfterTheFirstPaint)
{
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    window.resize(200, 100);
    SetAppIconOnceDrawn(window);
    window.show();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "with the window still unpainted";

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    QTest::qWait(0);
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    QList<int> sides;
    for (const QSize& size : QApplication::windowIcon().availableSizes())
        sides << size.width();
    EXPECT_EQ(sides, QList<int>({16, 24, 32, 48, 64, 128}));
    EXPECT_EQ(window.windowIcon().availableSizes(), QApplication::windowIcon().availableSizes());

    // Later paints leave it alone.
    QApplication::setWindowIcon(QIcon());
    window.repaint();
    QTest::qWait(0);
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}
