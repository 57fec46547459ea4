// What leaving a page forward reads, checks and stores, and the computations
// tied to leaving the pages of weights and of variants.
#include <QString>

#include <vector>

#include "Enter2.h"
#include "InputChecks.h"
#include "Maindef.h"

namespace {

constexpr int kIcDataPage = 2;
constexpr int kBlockDataPage = 3;
constexpr int kWeightsPage = 4;
constexpr int kVariantsPage = 5;

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// The student starts mending where the fault is: a field's text selected, so
// that typing replaces it.
void FocusForMending(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

} // namespace

bool TEnterDlg::ValidatePage(int page)
{
    TPageCheck check;
    switch (page) {
    case kIcDataPage:
        check = ValidateIcData();
        break;
    case kBlockDataPage:
        check = ValidateBlockData();
        break;
    case kWeightsPage:
        check = ValidateWeights();
        break;
    case kVariantsPage:
        FindBestVariant();
        break;
    case LastPage:
        SetModalResult(ModalResultOk);
        break;
    default:
        break;
    }
    if (!check.accepted) {
        if (check.backToIcData)
            Form().Notebook->setCurrentIndex(kIcDataPage);
        ShowInputError(QString::fromStdString(check.message));
        if (QWidget* fault = check.backToIcData ? Form().N1Edit : FaultControl(page, check.faultField))
            FocusForMending(fault);
    }
    return check.accepted;
}

QWidget* TEnterDlg::FaultControl(int page, int32_t faultField)
{
    Ui::TEnterDlg& u = Form();
    // Each page's fields in the order of its input, then its lists.
    std::vector<QWidget*> controls;
    switch (page) {
    case kIcDataPage:
        controls = {u.N1Edit, u.mIcEdit, u.LxEdit, u.LyEdit, u.TxEdit, u.TyEdit, u.Pak1Combo};
        break;
    case kBlockDataPage:
        controls = {u.Hpp1Edit,  u.rPlatesEdit, u.X1Edit,     u.ConnMEdit,  u.ConnLEdit,
                    u.ConnHEdit, u.ConnBEdit,   u.ContMEdit,  u.ContHEdit,  u.ContBEdit,
                    u.Type1Combo, u.Conn1Combo, u.Cont1Combo};
        break;
    case kWeightsPage:
        controls = {u.Phi1Edit, u.Phi2Edit, u.Phi3Edit, u.Phi8Edit};
        break;
    default:
        break;
    }
    return faultField >= 0 && static_cast<size_t>(faultField) < controls.size() ? controls[static_cast<size_t>(faultField)]
                                                                                 : nullptr;
}

TPageCheck TEnterDlg::ValidateIcData()
{
    TIcDataInput input;
    input.texts = {TextOf(Form().N1Edit), TextOf(Form().mIcEdit), TextOf(Form().LxEdit),
                   TextOf(Form().LyEdit), TextOf(Form().TxEdit),  TextOf(Form().TyEdit)};
    if (Form().Pak1Combo->currentIndex() >= 0)
        input.packageRow = FindPackageRow(Form().Pak1Combo->currentText(), Form().Nzv1Combo->currentIndex());
    return CheckIcData(input);
}

TPageCheck TEnterDlg::ValidateBlockData()
{
    TBlockDataInput input;
    input.texts = {TextOf(Form().Hpp1Edit),  TextOf(Form().rPlatesEdit), TextOf(Form().X1Edit),
                   TextOf(Form().ConnMEdit), TextOf(Form().ConnLEdit),   TextOf(Form().ConnHEdit),
                   TextOf(Form().ConnBEdit), TextOf(Form().ContMEdit),   TextOf(Form().ContHEdit),
                   TextOf(Form().ContBEdit)};
    input.construction = Form().Type1Combo->currentIndex();
    input.connector = Form().Conn1Combo->currentIndex();
    input.control = Form().Cont1Combo->currentIndex();
    return CheckBlockData(input);
}

TPageCheck TEnterDlg::ValidateWeights()
{
    TWeightsInput input;
    input.texts = {TextOf(Form().Phi1Edit), TextOf(Form().Phi2Edit), TextOf(Form().Phi3Edit),
                   TextOf(Form().Phi8Edit)};
    return CheckWeights(input);
}
