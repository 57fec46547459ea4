// The texts of the pages of data as a whole: taken for a data file and put
// back from one, and with their labels for the report.
#include <QGroupBox>
#include <QLabel>

#include <array>
#include <initializer_list>
#include <utility>

#include "Enter2.h"
#include "EnterDlgForm.h"
#include "platform/Captions.h"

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

// Both FieldTexts and SetFieldTexts walk this table, so an input entered here is taken and put
// back alike. The count must match the rows: a larger one would leave null member pointers at the
// end, which the loops would then follow.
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

// The label whose buddy the input is, with the title of the group around the
// input before it: "Размер ИС: пo оси X, мм".
QString LabelOf(const QWidget& input, const QWidget& page)
{
    // The accessible name stands in when no label on the page has the input as its buddy.
    QString label = input.accessibleName();
    for (const QLabel* candidate : page.findChildren<QLabel*>()) {
        if (candidate->buddy() == &input) {
            // A caption broken over several lines becomes one line, since simplified turns each
            // run of white space into a single space.
            label = WithoutMnemonic(candidate->text()).simplified();
            break;
        }
    }
    // Only the direct parent is looked at, so an input inside a further widget within the group
    // gets no group title.
    if (const auto* group = qobject_cast<const QGroupBox*>(input.parentWidget()); group && !group->title().isEmpty())
        label = WithoutMnemonic(group->title()).simplified() + QStringLiteral(": ") + label;
    return label;
}

QString TextOf(const QWidget& input)
{
    // Other kinds of widget fall through to an empty text, as does a list with nothing chosen.
    if (const auto* edit = qobject_cast<const QLineEdit*>(&input))
        return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&input))
        return list->currentText();
    return {};
}

TInputSection Section(const QWidget& page, std::initializer_list<const QWidget*> inputs)
{
    // Rows keep the order in which the caller names the inputs.
    TInputSection section{page.accessibleName(), {}};
    for (const QWidget* input : inputs)
        section.rows.push_back({LabelOf(*input, page), TextOf(*input)});
    return section;
}

} // namespace

// Texts are taken as they stand, without parsing, so a half-typed number is kept too. List choices
// are taken by their text and not by position, so they do not depend on the order of the entries.
TInputTexts TEnterDlg::FieldTexts()
{
    Ui::TEnterDlg& form = Form();
    TInputTexts texts;
    // Each pair holds two member pointers: the first row reads the current text of Pak1Combo into
    // texts.package.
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
    // A text that the list lacks gives -1 and leaves the list without a choice, rather than with
    // the one from before. The pins are looked up in the list as it stands after the package has
    // been chosen, which is why the order of kLists matters.
    for (const auto& [list, text] : kLists)
        (form.*list)->setCurrentIndex((form.*list)->findText(texts.*text));
    for (const auto& [edit, text] : kEdits)
        (form.*edit)->setText(texts.*text);
}

// Builds the record from the controls as they are at the time of the call, not from the design
// store. Call it before the inputs are changed again if it is to match the results of a run.
TWizardRecord TEnterDlg::InputRecord()
{
    const Ui::TEnterDlg& u = Form();
    TWizardRecord record;
    // These lists are separate from kLists and kEdits, so a new input has to be added here as well
    // to appear in the record. Lists and edits are mixed to give the order of the rows.
    record.sections.push_back(Section(*u.BlockData1Page, {u.N1Edit, u.Pak1Combo, u.Nzv1Combo, u.mIcEdit, u.LxEdit,
                                                          u.LyEdit, u.TxEdit, u.TyEdit}));
    record.sections.push_back(Section(*u.BlockData2Page,
                                      {u.Type1Combo, u.Hpp1Edit, u.rPlatesEdit, u.Conn1Combo, u.ConnMEdit,
                                       u.ConnLEdit, u.ConnHEdit, u.ConnBEdit, u.Cont1Combo, u.ContMEdit,
                                       u.ContHEdit, u.ContBEdit, u.X1Edit, u.Y1Edit, u.Y2Edit}));
    record.sections.push_back(Section(*u.WeightsPage, {u.Phi1Edit, u.Phi2Edit, u.Phi3Edit, u.Phi8Edit}));
    record.sketchArea = u.VarPicture->size();
    record.sketchFont = u.VarPicture->font();
    return record;
}
