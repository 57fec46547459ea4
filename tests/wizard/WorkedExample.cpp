#include "WorkedExample.h"

void ChooseEntry(QComboBox& list, const QString& text)
{
    list.setCurrentIndex(list.findText(text));
}

void TypeWorkedIcData(Ui::TEnterDlg& ui)
{
    ui.N1Edit->setText("100");
    ChooseEntry(*ui.Pak1Combo, "2102");
    ChooseEntry(*ui.Nzv1Combo, "8");
    ui.mIcEdit->setText("1.1");
    ui.LxEdit->setText("19.5");
    ui.LyEdit->setText("6.8");
    ui.TxEdit->setText("22.5");
    ui.TyEdit->setText("12.5");
}

void TypeWorkedBlockData(Ui::TEnterDlg& ui)
{
    ChooseEntry(*ui.Type1Combo, "Разъемная");
    ui.Hpp1Edit->setText("1");
    ui.rPlatesEdit->setText("7");
    ChooseEntry(*ui.Conn1Combo, "ГРПМШ1-45");
    ui.ConnMEdit->setText("41");
    ui.ConnLEdit->setText("102");
    ui.ConnHEdit->setText("9");
    ui.ConnBEdit->setText("22.5");
    ChooseEntry(*ui.Cont1Combo, "Колодка");
    ui.ContMEdit->setText("10");
    ui.ContHEdit->setText("13");
    ui.ContBEdit->setText("12.5");
    ui.X1Edit->setText("5");
}
