// The lists filled from the reference tables, and the package row they choose.
#include "Enter2.h"
#include "EnterDlgForm.h"

#include "design/Maindef.h"

namespace {

QString NameText(const std::string& name)
{
    return QString::fromStdString(name);
}

// Adding the first entry chooses it; the lists start with nothing chosen.
void ChooseNothing(QComboBox& list)
{
    list.setCurrentIndex(-1);
}

} // namespace

void TEnterDlg::FormCreate()
{
    // The rows of one package stand together: each name once, in table order.
    for (size_t row = 0; row < PackageTable.size(); ++row) {
        if (row == 0 || PackageTable[row].Name != PackageTable[row - 1].Name)
            ui_->Pak1Combo->addItem(NameText(PackageTable[row].Name));
    }
    for (size_t type = 1; type < ConstructionTypeNames.size(); ++type)
        ui_->Type1Combo->addItem(NameText(ConstructionTypeNames[type]));
    for (size_t row = 1; row < ConnectorTable.size(); ++row)
        ui_->Conn1Combo->addItem(NameText(ConnectorTable[row].Name));
    for (size_t row = 1; row < ControlElementTable.size(); ++row)
        ui_->Cont1Combo->addItem(NameText(ControlElementTable[row].Name));
    ChooseNothing(*ui_->Pak1Combo);
    ChooseNothing(*ui_->Type1Combo);
    ChooseNothing(*ui_->Conn1Combo);
    ChooseNothing(*ui_->Cont1Combo);
}

void TEnterDlg::FillPinsCombo(QComboBox& packages, QComboBox& pins)
{
    pins.clear();
    const QString chosen = packages.currentText();
    for (const TIcPackage& row : PackageTable) {
        if (NameText(row.Name) == chosen)
            pins.addItem(QString::fromStdString(IntText(row.Pins)));
    }
    pins.setCurrentIndex(0);
}

int32_t TEnterDlg::FindPackageRow(const QString& name, int position) const
{
    for (size_t row = 0; row < PackageTable.size(); ++row) {
        if (NameText(PackageTable[row].Name) == name)
            return static_cast<int32_t>(row) + position;
    }
    return -1; // not reached: the package list is filled from the same table
}
