/*
 * Sets the dialog's base font, then gives the titles, buttons, lists and sketch their own.
 * Controls not named here take the dialog's font by Qt's inheritance, so a change to the base
 * reaches them too.
 */
#include "WizardFonts.h"

#include "platform/Fonts.h"
#include "EnterDlgForm.h"

namespace {

constexpr int kDialogPixels = 13;
constexpr int kLargeTitlePixels = 19;
constexpr int kSmallPixels = 11;

// Works on a copy of the base font, so the titles keep its family and differ in slant and, where
// asked, in size.
void SetItalicTitle(QLabel& title, const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setItalic(true);
    font.setPixelSize(pixelSize);
    title.setFont(font);
}

} // namespace

void ApplyWizardFonts(Ui::TEnterDlg& ui, QWidget& dialog)
{
    const QFont system = DesignFont(u"System", kDialogPixels);
    dialog.setFont(system);

    SetItalicTitle(*ui.IntroTitle, system, kLargeTitlePixels);
    SetItalicTitle(*ui.WeightsTitle, system, kLargeTitlePixels);
    for (QLabel* title : {ui.SchemesTitle, ui.BlockData1Title, ui.BlockData2Title, ui.VariantsTitle,
                          ui.ClosingTitle})
        SetItalicTitle(*title, system, kDialogPixels);

    const QFont stepButtons = DesignFont(u"arial cyr", kDialogPixels);
    for (QWidget* button : {ui.PriorBtn, ui.NextBtn, ui.CancelBtn})
        button->setFont(stepButtons);

    const QFont helpButtons = DesignFont(u"Arial Cyr", kDialogPixels);
    for (QWidget* button : {ui.Button3, ui.CoeffBtn, ui.VarsBtn})
        button->setFont(helpButtons);

    const QFont small = DesignFont(u"Arial Cyr", kSmallPixels);
    for (QWidget* list : {ui.Type1Combo, ui.Conn1Combo, ui.Cont1Combo})
        list->setFont(small);
    // The widget hands this font to the sketch, so its height also sets the spacing of the three
    // lines there.
    ui.VarPicture->setFont(small);
}
