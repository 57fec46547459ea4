// The program's entry: the three windows in their order of creation, a data
// file named on the command line or the offer of what a run that did not end
// cleanly left, then the event loop until the main window closes.
#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <clocale>

#include "explanations/CalculationBoard.h"
#include "wizard/Enter2.h"
#include "accessibility/AccessibleFactory.h"
#include "platform/FocusFrames.h"
#include "platform/Fonts.h"
#include "AppIcon.h"
#include "Main.h"
#include "platform/QtPlatform.h"
#include "platform/ScreenFit.h"
#include "recovery/RecoveryFile.h"

int main(int argc, char** argv)
{
    // The design core writes its numbers itself, always with "."; Qt's own number
    // texts follow suit.
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    InstallDesignFonts();
    InstallFocusFrames();
    InstallScreenFitting();
    InstallAccessibility();
    // QApplication takes the C library's locale from the environment; keep "." there too.
    std::setlocale(LC_NUMERIC, "C");
    // No display name: Qt would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("Конструирование ЛР №1"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.konstrlr1.KonstrLR1"));
    QtPlatform platform;
    TMainForm MainForm(platform.platform);
    TEnterDlg EnterDlg(platform.platform, &MainForm);
    TCalcBoard CalcBoard(&MainForm);
    MainForm.AttachWindows(EnterDlg, CalcBoard);
    TRecoveryFile recovery;
    MainForm.AttachRecovery(recovery);
    SetAppIconOnceDrawn(MainForm);

    MainForm.showMaximized();
    // "konstr-lr1 FILE", as the file manager starts it for a data file: the
    // file is opened once the main window is up, so its boxes and the wizard
    // stand over it.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        QTimer::singleShot(0, &MainForm, [&MainForm, file = arguments.at(1)] { MainForm.OpenDataFile(file); });
    else
        QTimer::singleShot(0, &MainForm, &TMainForm::OfferRecovery);
    const int result = QApplication::exec();
    // Every way out of the event loop has asked its question: a clean end.
    recovery.Remove();
    // "Далее" has left the hand-off text for the next program on the clipboard.
    platform.clipboard.KeepAfterExit();
    return result;
}
