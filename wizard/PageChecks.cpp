// What leaving a page forward reads, checks and stores, and the computations
// tied to leaving the pages of weights and of variants.
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "Enter2.h"
#include "EnterDlgForm.h"
#include "design/InputChecks.h"
#include "design/Maindef.h"

namespace {

// These are Notebook page indexes: ValidatePage compares its argument with them and passes
// kIcDataPage to setCurrentIndex, so they must follow the order of the pages.
constexpr int kIcDataPage = 2;
constexpr int kBlockDataPage = 3;
constexpr int kWeightsPage = 4;
constexpr int kVariantsPage = 5;

// A page's controls in the order of its input: the fields, then the lists, as a
// refusal counts them.
struct TPageControls {
    std::vector<QLineEdit*> fields;
    std::vector<QComboBox*> lists;
};

// The order is shared with the checks: texts go to them by position and fault numbers come back by
// position, so moving a field here would hand its text to another input and focus the wrong
// control. Other pages give empty lists.
TPageControls PageControls(Ui::TEnterDlg& u, int page)
{
    switch (page) {
    case kIcDataPage:
        return {{u.N1Edit, u.mIcEdit, u.LxEdit, u.LyEdit, u.TxEdit, u.TyEdit}, {u.Pak1Combo}};
    case kBlockDataPage:
        return {{u.Hpp1Edit, u.rPlatesEdit, u.X1Edit, u.ConnMEdit, u.ConnLEdit, u.ConnHEdit, u.ConnBEdit, u.ContMEdit,
                 u.ContHEdit, u.ContBEdit},
                {u.Type1Combo, u.Conn1Combo, u.Cont1Combo}};
    case kWeightsPage:
        return {{u.Phi1Edit, u.Phi2Edit, u.Phi3Edit, u.Phi8Edit}, {}};
    default:
        return {};
    }
}

// N is the check's field count; at() throws std::out_of_range if the page lists fewer fields,
// while extra ones would go unread.
template <std::size_t N>
std::array<std::string, N> PageTexts(Ui::TEnterDlg& u, int page)
{
    const std::vector<QLineEdit*> fields = PageControls(u, page).fields;
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = fields.at(i)->text().toStdString();
    return texts;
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
        // The page turns back first, so that N1Edit is on the page shown when it takes the focus;
        // the fault number is not used in this case.
        if (check.backToIcData)
            Form().Notebook->setCurrentIndex(kIcDataPage);
        ShowInputError(QString::fromStdString(check.message));
        if (QWidget* fault = check.backToIcData ? Form().N1Edit : FaultControl(page, check.faultField))
            FocusForMending(fault);
    }
    return check.accepted;
}

// Fields are counted before lists. On the block data page, with its 10 fields, 4 gives ConnLEdit
// and 11 gives list 1, Conn1Combo; 13 lies past the lists and gives null, as a negative number
// does.
QWidget* TEnterDlg::FaultControl(int page, int32_t faultField)
{
    if (faultField < 0)
        return nullptr;
    const TPageControls controls = PageControls(Form(), page);
    const auto field = static_cast<std::size_t>(faultField);
    if (field < controls.fields.size())
        return controls.fields[field];
    const std::size_t list = field - controls.fields.size();
    return list < controls.lists.size() ? controls.lists[list] : nullptr;
}

TPageCheck TEnterDlg::ValidateIcData()
{
    TIcDataInput input;
    input.texts = PageTexts<TIcDataInput::FieldCount>(Form(), kIcDataPage);
    // With no package chosen, packageRow keeps its initial value. Otherwise the position in the
    // pins list is added to the package's first row: first row 4 and position 2 give row 6, which
    // relies on a package's rows standing together.
    if (Form().Pak1Combo->currentIndex() >= 0)
        input.packageRow = FindPackageRow(Form().Pak1Combo->currentText(), Form().Nzv1Combo->currentIndex());
    return CheckIcData(input);
}

TPageCheck TEnterDlg::ValidateBlockData()
{
    TBlockDataInput input;
    input.texts = PageTexts<TBlockDataInput::FieldCount>(Form(), kBlockDataPage);
    // FormCreate fills these three lists from entry 1 of their tables, so index 0 stands for table
    // entry 1; -1 means nothing is chosen.
    input.construction = Form().Type1Combo->currentIndex();
    input.connector = Form().Conn1Combo->currentIndex();
    input.control = Form().Cont1Combo->currentIndex();
    return CheckBlockData(input);
}

TPageCheck TEnterDlg::ValidateWeights()
{
    TWeightsInput input;
    input.texts = PageTexts<TWeightsInput::FieldCount>(Form(), kWeightsPage);
    return CheckWeights(input);
}
