/*
 * Puts one set of wizard inputs straight into the controls, with one function for each page of
 * data. Turning the pages is left to the caller, so the checks made on leaving a page do not run
 * here.
 */
#include "WorkedExample.h"

void ChooseEntry(QComboBox& list, const QString& text)
{
    // An absent text gives -1, which clears the choice.
    list.setCurrentIndex(list.findText(text));
}

// Choosing a package fills the pins list, which is then chosen from.
void TypeIcData(Ui::TEnterDlg& ui, const TWizardInputs& in)
{
    ui.N1Edit->setText(in.icCount);
    // The change signal refills the pins list before this call returns. Choosing the index already
    // current sends no signal.
    ui.Pak1Combo->setCurrentIndex(in.package);
    ui.Nzv1Combo->setCurrentIndex(in.pins);
    ui.mIcEdit->setText(in.icMass);
    ui.LxEdit->setText(in.sizeX);
    ui.LyEdit->setText(in.sizeY);
    ui.TxEdit->setText(in.pitchX);
    ui.TyEdit->setText(in.pitchY);
}

void TypeBlockData(Ui::TEnterDlg& ui, const TWizardInputs& in)
{
    ui.Type1Combo->setCurrentIndex(in.construction);
    ui.Hpp1Edit->setText(in.thickness);
    ui.rPlatesEdit->setText(in.spacing);
    // Y1Edit and Y2Edit are not set and keep what they hold.
    ui.X1Edit->setText(in.marginX);
    ui.Conn1Combo->setCurrentIndex(in.connector);
    ui.ConnMEdit->setText(in.connectorMass);
    ui.ConnLEdit->setText(in.connectorLength);
    ui.ConnHEdit->setText(in.connectorHeight);
    ui.ConnBEdit->setText(in.connectorWidth);
    ui.Cont1Combo->setCurrentIndex(in.control);
    ui.ContMEdit->setText(in.controlMass);
    ui.ContHEdit->setText(in.controlHeight);
    ui.ContBEdit->setText(in.controlWidth);
}

void TypeWeights(Ui::TEnterDlg& ui, const TWizardInputs& in)
{
    ui.Phi1Edit->setText(in.phi1);
    ui.Phi2Edit->setText(in.phi2);
    ui.Phi3Edit->setText(in.phi3);
    ui.Phi8Edit->setText(in.phi8);
}
