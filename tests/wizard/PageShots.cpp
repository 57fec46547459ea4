// Renders every page of the wizard, filled with the worked example, and the
// sketch of every variant of both construction types into PNG files, so that
// the layout can be looked at without a display.
#include "wizard/Enter2.h"
#include "platform/FakePlatform.h"
#include "design/Maindef.h"
#include "tests/support/ShotTool.h"
#include "WorkedExample.h"

namespace {

constexpr int kBlockDataPage = 3;
constexpr int kVariantsPage = 5;

// On the page of variants: one picture of the sketch per variant.
bool SaveSketches(TEnterDlg& dialog, const QDir& folder, const QString& construction)
{
    for (int variant = 1; variant <= VariantCount; ++variant) {
        dialog.Form().VarSpin->setValue(variant);
        if (!SaveShot(dialog.Form().VarPicture->grab(), folder,
                      QStringLiteral("sketch-%1-variant%2.png").arg(construction).arg(variant)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return RunShotTool(argc, argv, [](const QDir& folder) {
        FakePlatform fake;
        TEnterDlg dialog(fake.platform);
        TypeIcData(dialog.Form());
        TypeBlockData(dialog.Form());
        dialog.show();
        dialog.FormActivate();
        for (int page = 0; page < TEnterDlg::PageCount; ++page) {
            if (!SaveShot(dialog.grab(), folder, QStringLiteral("wizard-page%1.png").arg(page)))
                return 1;
            if (page == kVariantsPage && !SaveSketches(dialog, folder, QStringLiteral("plug-in")))
                return 1;
            if (page < TEnterDlg::LastPage)
                dialog.NextBtnClick();
        }

        while (dialog.Form().Notebook->currentIndex() > kBlockDataPage)
            dialog.PriorBtnClick();
        ChooseEntry(*dialog.Form().Type1Combo, QStringLiteral("Книжная"));
        while (dialog.Form().Notebook->currentIndex() < kVariantsPage && fake.boxes.shown.empty())
            dialog.NextBtnClick();
        if (!SaveSketches(dialog, folder, QStringLiteral("book")))
            return 1;
        return fake.boxes.shown.empty() ? 0 : 1;
    });
}
