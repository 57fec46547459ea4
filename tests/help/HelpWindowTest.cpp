#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "Enter2.h"
#include "FakePlatform.h"
#include "HelpWindow.h"
#include "QtPlatform.h"

namespace {

TEST(HelpBesideTheWizard, FindFieldTakesTypingWhileTheWizardRunsModally)
{
    FakePlatform fake;
    QtHelpViewer help;
    Platform platform{fake.boxes, fake.clipboard, fake.programs, help, fake.files};
    TEnterDlg dialog(platform);
    dialog.setProperty("lr1ExpectedModal", true);
    QString typed;
    bool wasModal = false;
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog;
        dialog.Form().NextBtn->click();
        dialog.Form().Button3->click();
        THelpWindow& window = help.Window();
        QTest::qWait(50);
        QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(window.windowHandle(), 'N');
        QTest::keyClick(window.windowHandle(), 'x');
        typed = window.FindField().text();
        dialog.done(TEnterDlg::ModalResultCancel);
    });
    dialog.Execute();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(typed, "Nx");
}

} // namespace
