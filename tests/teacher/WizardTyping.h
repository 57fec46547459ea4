// A data file's texts typed into the real wizard's fields as a student would.
#pragma once

#include <QComboBox>
#include <gtest/gtest.h>

#include "datafile/InputTexts.h"
#include "wizard/Enter2.h"

inline void Choose(QComboBox& list, const QString& text)
{
    const int index = list.findText(text);
    ASSERT_GE(index, 0) << list.objectName().toStdString() << " has no entry " << text.toStdString();
    list.setCurrentIndex(index);
}

// Field by field in the order of the pages; choosing a package fills its pins.
inline void TypeIntoWizard(Ui::TEnterDlg& u, const TInputTexts& in)
{
    u.N1Edit->setText(in.icCount);
    Choose(*u.Pak1Combo, in.package);
    Choose(*u.Nzv1Combo, in.pins);
    u.mIcEdit->setText(in.icMass);
    u.LxEdit->setText(in.icSizeX);
    u.LyEdit->setText(in.icSizeY);
    u.TxEdit->setText(in.icPitchX);
    u.TyEdit->setText(in.icPitchY);
    Choose(*u.Type1Combo, in.construction);
    u.Hpp1Edit->setText(in.boardThickness);
    u.rPlatesEdit->setText(in.cellSpacing);
    Choose(*u.Conn1Combo, in.connector);
    u.ConnMEdit->setText(in.connectorMass);
    u.ConnLEdit->setText(in.connectorLength);
    u.ConnHEdit->setText(in.connectorHeight);
    u.ConnBEdit->setText(in.connectorWidth);
    Choose(*u.Cont1Combo, in.control);
    u.ContMEdit->setText(in.controlMass);
    u.ContHEdit->setText(in.controlHeight);
    u.ContBEdit->setText(in.controlWidth);
    u.X1Edit->setText(in.marginX);
    u.Y1Edit->setText(in.marginY1);
    u.Y2Edit->setText(in.marginY2);
    u.Phi1Edit->setText(in.weightMass);
    u.Phi2Edit->setText(in.weightVolume);
    u.Phi3Edit->setText(in.weightFailureRate);
    u.Phi8Edit->setText(in.weightCost);
}


// A whole run of the wizard from its first page, as «Начать...» opens it, with
// the texts typed; the modal result it ends with.
inline int FinishTyping(TEnterDlg& dlg, const TInputTexts& in)
{
    dlg.FormActivate();
    TypeIntoWizard(dlg.Form(), in);
    for (int step = 0; step < TEnterDlg::PageCount; ++step)
        dlg.NextBtnClick();
    return dlg.ModalResult();
}
