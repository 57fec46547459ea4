// What leaving a page forward reads, checks and stores, and the computations
// tied to leaving the pages of weights and of variants.
#include <QString>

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
    }
    return check.accepted;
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
