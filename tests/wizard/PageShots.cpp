// Renders every page of the wizard, filled with the worked example, into PNG
// files, so that the layout can be looked at without a display.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "Enter2.h"
#include "FakePlatform.h"
#include "Fonts.h"
#include "WorkedExample.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallFontSubstitutions();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    FakePlatform fake;
    TEnterDlg dialog(fake.platform);
    TypeWorkedIcData(dialog.ui);
    TypeWorkedBlockData(dialog.ui);
    dialog.show();
    dialog.FormActivate();
    for (int page = 0; page < TEnterDlg::PageCount; ++page) {
        const QString file = folder.filePath(QStringLiteral("wizard-page%1.png").arg(page));
        if (!dialog.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        if (page < TEnterDlg::LastPage)
            dialog.NextBtnClick();
    }
    return fake.boxes.shown.empty() ? 0 : 1;
}
