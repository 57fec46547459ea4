// The wizard's fonts, given in pixels as the dialog was designed.
#pragma once

#include <QFont>

namespace Ui {
class TEnterDlg;
}
class QWidget;

QFont PixelFont(const QString& family, int pixelSize);
void ApplyWizardFonts(Ui::TEnterDlg& ui, QWidget& dialog);
