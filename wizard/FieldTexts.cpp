// The texts of the pages of data as a whole: taken for a data file, and put
// back from one.
#include <array>
#include <utility>

#include "Enter2.h"

namespace {

using TEditOf = QLineEdit* Ui::TEnterDlg::*;
using TListOf = QComboBox* Ui::TEnterDlg::*;
using TTextOf = QString TInputTexts::*;

// The package comes before its pins: choosing a package fills the pins list.
constexpr std::array<std::pair<TListOf, TTextOf>, 5> kLists{{
    {&Ui::TEnterDlg::Pak1Combo, &TInputTexts::package},
    {&Ui::TEnterDlg::Nzv1Combo, &TInputTexts::pins},
    {&Ui::TEnterDlg::Type1Combo, &TInputTexts::construction},
    {&Ui::TEnterDlg::Conn1Combo, &TInputTexts::connector},
    {&Ui::TEnterDlg::Cont1Combo, &TInputTexts::control},
}};

constexpr std::array<std::pair<TEditOf, TTextOf>, 22> kEdits{{
    {&Ui::TEnterDlg::N1Edit, &TInputTexts::icCount},
    {&Ui::TEnterDlg::mIcEdit, &TInputTexts::icMass},
    {&Ui::TEnterDlg::LxEdit, &TInputTexts::icSizeX},
    {&Ui::TEnterDlg::LyEdit, &TInputTexts::icSizeY},
    {&Ui::TEnterDlg::TxEdit, &TInputTexts::icPitchX},
    {&Ui::TEnterDlg::TyEdit, &TInputTexts::icPitchY},
    {&Ui::TEnterDlg::Hpp1Edit, &TInputTexts::boardThickness},
    {&Ui::TEnterDlg::rPlatesEdit, &TInputTexts::cellSpacing},
    {&Ui::TEnterDlg::ConnMEdit, &TInputTexts::connectorMass},
    {&Ui::TEnterDlg::ConnLEdit, &TInputTexts::connectorLength},
    {&Ui::TEnterDlg::ConnHEdit, &TInputTexts::connectorHeight},
    {&Ui::TEnterDlg::ConnBEdit, &TInputTexts::connectorWidth},
    {&Ui::TEnterDlg::ContMEdit, &TInputTexts::controlMass},
    {&Ui::TEnterDlg::ContHEdit, &TInputTexts::controlHeight},
    {&Ui::TEnterDlg::ContBEdit, &TInputTexts::controlWidth},
    {&Ui::TEnterDlg::X1Edit, &TInputTexts::marginX},
    {&Ui::TEnterDlg::Y1Edit, &TInputTexts::marginY1},
    {&Ui::TEnterDlg::Y2Edit, &TInputTexts::marginY2},
    {&Ui::TEnterDlg::Phi1Edit, &TInputTexts::weightMass},
    {&Ui::TEnterDlg::Phi2Edit, &TInputTexts::weightVolume},
    {&Ui::TEnterDlg::Phi3Edit, &TInputTexts::weightFailureRate},
    {&Ui::TEnterDlg::Phi8Edit, &TInputTexts::weightCost},
}};

} // namespace

TInputTexts TEnterDlg::FieldTexts()
{
    Ui::TEnterDlg& form = Form();
    TInputTexts texts;
    for (const auto& [list, text] : kLists)
        texts.*text = (form.*list)->currentText();
    for (const auto& [edit, text] : kEdits)
        texts.*text = (form.*edit)->text();
    return texts;
}

// The lists are chosen first, so that nothing their choice sets off can touch
// the texts put in after them.
void TEnterDlg::SetFieldTexts(const TInputTexts& texts)
{
    Ui::TEnterDlg& form = Form();
    for (const auto& [list, text] : kLists)
        (form.*list)->setCurrentIndex((form.*list)->findText(texts.*text));
    for (const auto& [edit, text] : kEdits)
        (form.*edit)->setText(texts.*text);
}
