#include "WizardFonts.h"

#include "ui_EnterDlg.h"

namespace {

constexpr int kDialogPixels = 13;
constexpr int kLargeTitlePixels = 19;
constexpr int kSmallPixels = 11;

void SetItalicTitle(QLabel& title, const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setItalic(true);
    font.setPixelSize(pixelSize);
    title.setFont(font);
}

} // namespace

QFont PixelFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

void ApplyWizardFonts(Ui::TEnterDlg& ui, QWidget& dialog)
{
    const QFont system = PixelFont(QStringLiteral("System"), kDialogPixels);
    dialog.setFont(system);

    SetItalicTitle(*ui.IntroTitle, system, kLargeTitlePixels);
    SetItalicTitle(*ui.WeightsTitle, system, kLargeTitlePixels);
    for (QLabel* title : {ui.SchemesTitle, ui.BlockData1Title, ui.BlockData2Title, ui.VariantsTitle,
                          ui.ClosingTitle})
        SetItalicTitle(*title, system, kDialogPixels);

    const QFont stepButtons = PixelFont(QStringLiteral("arial cyr"), kDialogPixels);
    for (QWidget* button : {ui.PriorBtn, ui.NextBtn, ui.CancelBtn})
        button->setFont(stepButtons);

    const QFont helpButtons = PixelFont(QStringLiteral("Arial Cyr"), kDialogPixels);
    for (QWidget* button : {ui.Button3, ui.CoeffBtn, ui.VarsBtn})
        button->setFont(helpButtons);

    const QFont small = PixelFont(QStringLiteral("Arial Cyr"), kSmallPixels);
    for (QWidget* list : {ui.Type1Combo, ui.Conn1Combo, ui.Cont1Combo})
        list->setFont(small);
    ui.VarPicture->setFont(small);
}
