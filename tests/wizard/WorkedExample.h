// The worked example typed into the wizard: package "2102" with 8 pins, 100 ICs,
// a plug-in block with the first connector and the first control element.
#pragma once

#include "Enter2.h"

// Chooses the entry with this text, or nothing when the list has none.
void ChooseEntry(QComboBox& list, const QString& text);
void TypeWorkedIcData(Ui::TEnterDlg& ui);
void TypeWorkedBlockData(Ui::TEnterDlg& ui);
