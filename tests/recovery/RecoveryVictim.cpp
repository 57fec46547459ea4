// A program that types into the real wizard and is then killed: it types the
// worked example (or another number of ICs) up to a point, writes the path of
// its recovery file on its standard output and waits there to be killed. With
// a data file it opens that first, as the file manager's start does.
//   recovery_victim FOLDER page3|finished [IC_COUNT [DATA_FILE]]
#include <QApplication>
#include <QEventLoop>
#include <QTextStream>

#include <cstdio>

#include "explanations/CalculationBoard.h"
#include "mainwindow/Main.h"
#include "platform/FakePlatform.h"
#include "recovery/RecoveryFile.h"
#include "tests/wizard/WorkedExample.h"
#include "wizard/Enter2.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const bool finish = arguments.at(2) == QLatin1String("finished");
    TWizardInputs in;
    if (arguments.size() > 3)
        in.icCount = arguments.at(3);

    FakePlatform fake;
    TMainForm form(fake.platform);
    TEnterDlg wizard(fake.platform, &form);
    TCalcBoard board(&form);
    form.AttachWindows(wizard, board);
    TRecoveryFile recovery(arguments.at(1));
    form.AttachRecovery(recovery);

    const auto ready = [&recovery] {
        std::printf("%s\n", recovery.Path().toLocal8Bit().constData());
        std::fflush(stdout);
    };
    form.SetWizardRun([&](int) {
        wizard.FormActivate();
        wizard.NextBtnClick();
        wizard.NextBtnClick();
        TypeIcData(wizard.Form(), in);
        wizard.NextBtnClick();
        TypeBlockData(wizard.Form(), in);
        wizard.NextBtnClick();
        if (!finish) {
            // In the middle of the weights' page, the run still going.
            wizard.Form().Phi1Edit->setText(QStringLiteral("7"));
            ready();
            QEventLoop().exec();
        }
        TypeWeights(wizard.Form(), in);
        for (int page = 0; page < TEnterDlg::PageCount && wizard.ModalResult() == 0; ++page)
            wizard.NextBtnClick();
        return wizard.ModalResult();
    });
    form.show();
    if (arguments.size() > 4)
        form.OpenDataFile(arguments.at(4));
    else
        form.EnterBtnClick();
    ready();
    return QApplication::exec();
}
