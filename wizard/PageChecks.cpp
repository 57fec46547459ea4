// What leaving a page forward reads, checks and stores, and the computations
// tied to leaving the pages of weights and of variants.
#include <QString>

#include "Enter2.h"
#include "FieldReading.h"
#include "Maindef.h"
#include "WizardTexts.h"

namespace {

constexpr int kIcDataPage = 2;
constexpr int kBlockDataPage = 3;
constexpr int kWeightsPage = 4;
constexpr int kVariantsPage = 5;
// Below this spacing, in mm, natural convection between the cells fails.
constexpr long double kLeastCellSpacing = 6.0L;

bool Chosen(const QComboBox& list)
{
    return list.currentIndex() >= 0;
}

// With no IC, or a pitch that is not positive, the computation can only end in
// a division by zero or in negative cell counts.
bool IcDataUsable()
{
    return IcCount >= 1 && CurrentIc.PitchX > 0.0L && CurrentIc.PitchY > 0.0L;
}

} // namespace

bool TEnterDlg::ValidatePage(int page)
{
    QString message = QString::fromUtf8(WizardTexts::kCheckInput);
    bool failed = false;
    switch (page) {
    case kIcDataPage:
        failed = !ValidateIcData();
        break;
    case kBlockDataPage:
        failed = !ValidateBlockData(message);
        break;
    case kWeightsPage:
        failed = !ValidateWeights(message);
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
    if (failed)
        ShowInputError(message);
    return !failed;
}

bool TEnterDlg::ValidateIcData()
{
    bool failed = !ReadFieldsInOrder({
        {Form().N1Edit, IntoWholeNumber(IcCount)},
        {Form().mIcEdit, IntoDecimal(CurrentIc.Mass)},
        {Form().LxEdit, IntoDecimal(CurrentIc.SizeX)},
        {Form().LyEdit, IntoDecimal(CurrentIc.SizeY)},
        {Form().TxEdit, IntoDecimal(CurrentIc.PitchX)},
        {Form().TyEdit, IntoDecimal(CurrentIc.PitchY)},
    });
    if (!Chosen(*Form().Pak1Combo) || !IcDataUsable())
        failed = true;
    if (!failed)
        PackageIndex = FindPackageRow(Form().Pak1Combo->currentText(), Form().Nzv1Combo->currentIndex());
    return !failed;
}

bool TEnterDlg::ValidateBlockData(QString& message)
{
    bool failed = !ReadFieldsInOrder({
        {Form().Hpp1Edit, IntoDecimal(BoardThickness)},
        {Form().rPlatesEdit, IntoDecimal(CellSpacing)},
        {Form().X1Edit, IntoDecimal(CurrentIc.MarginX)},
        {Form().ConnMEdit, IntoDecimal(CurrentConnector.Mass)},
        {Form().ConnLEdit, IntoDecimal(CurrentConnector.Length)},
        {Form().ConnHEdit, IntoDecimal(CurrentConnector.Height)},
        {Form().ConnBEdit, IntoDecimal(CurrentConnector.Width)},
        {Form().ContMEdit, IntoDecimal(CurrentControl.Mass)},
        {Form().ContHEdit, IntoDecimal(CurrentControl.Height)},
        {Form().ContBEdit, IntoDecimal(CurrentControl.Width)},
    });
    if (!Chosen(*Form().Type1Combo) || !Chosen(*Form().Conn1Combo) || !Chosen(*Form().Cont1Combo))
        failed = true;
    // Checked whatever happened before: the spacing held from an earlier visit
    // counts when this reading stopped short of it.
    if (CellSpacing < kLeastCellSpacing) {
        failed = true;
        message = QString::fromUtf8(WizardTexts::kSpacingTooSmall);
    }
    if (!failed) {
        ConstructionType = Form().Type1Combo->currentIndex() + 1;
        ConnectorType = Form().Conn1Combo->currentIndex() + 1;
        ControlType = Form().Cont1Combo->currentIndex() + 1;
    }
    return !failed;
}

bool TEnterDlg::ValidateWeights(QString& message)
{
    const bool read = ReadFieldsInOrder({
        {Form().Phi1Edit, IntoDecimal(Phi1)},
        {Form().Phi2Edit, IntoDecimal(Phi2)},
        {Form().Phi3Edit, IntoDecimal(Phi3)},
        {Form().Phi8Edit, IntoDecimal(Phi8)},
    });
    if (!read)
        return false;
    try {
        EnumerateVariants();
    } catch (const EArithmeticError& error) {
        message = QString::fromUtf8(error.what());
        return false;
    }
    if (VariantCount == 0) {
        message = QString::fromUtf8(WizardTexts::kNoVariant);
        Form().Notebook->setCurrentIndex(kIcDataPage);
        return false;
    }
    return true;
}
