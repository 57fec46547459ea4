// GoogleTest entry for the tests that need real widgets: one QApplication on the
// offscreen platform, the program's font mapping and focus frames, and a
// watchdog that fails a test instead of hanging when an unexpected modal window
// opens.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/FocusFrames.h"
#include "platform/Fonts.h"
#include "ModalWatchdog.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InstallDesignFonts();
    InstallFocusFrames();
    ::testing::InitGoogleTest(&argc, argv);
    ModalWatchdog watchdog;
    return RUN_ALL_TESTS();
}
