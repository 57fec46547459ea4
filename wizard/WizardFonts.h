// The wizard's fonts, given in pixels as the dialog was designed.
#pragma once

namespace Ui {
class TEnterDlg;
}
class QWidget;

void ApplyWizardFonts(Ui::TEnterDlg& ui, QWidget& dialog);
