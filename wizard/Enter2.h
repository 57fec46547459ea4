// The input wizard: seven pages through which the student enters the block's
// data, starts the enumeration of layout variants and looks through their
// sketches. The dialog is created once and kept, so typed texts and chosen list
// entries stay from one run to the next.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "design/InputChecks.h"
#include "datafile/InputTexts.h"
#include "platform/Platform.h"
#include "InputRecord.h"

class QComboBox;
namespace Ui {
class TEnterDlg;
}

class TEnterDlg : public QDialog {
    Q_OBJECT

public:
    enum class TDirection { Back, Forward };
    static constexpr int PageCount = 7;
    static constexpr int LastPage = PageCount - 1;
    static constexpr int ModalResultOk = 1;
    static constexpr int ModalResultCancel = 2;
    // "Данные блоков 1": the inputs of an opened file are stepped through from here.
    static constexpr int IcDataPage = 2;

    explicit TEnterDlg(Platform& platform, QWidget* parent = nullptr);
    ~TEnterDlg() override;

    // Opens the wizard on firstPage and runs it modally; 1 when finished with
    // "Готово!", 2 when cancelled or closed through the title bar.
    int Execute(int firstPage = 0);
    // The opening steps of a run that starts on firstPage.
    void StartRun(int firstPage);

    // Every text and list choice of the pages of data, as typed and chosen; and
    // putting a whole set of them in place.
    TInputTexts FieldTexts();
    void SetFieldTexts(const TInputTexts& texts);
    // The data pages as the run that gave the results left them, each input
    // with its label.
    TWizardRecord InputRecord();

    // The seven pages with their controls. They are built when first needed,
    // when the wizard is first shown or one of its controls is first reached:
    // the program's main window comes up sooner without them. Only the wizard
    // and its tests reach the controls (through "ui_EnterDlg.h").
    Ui::TEnterDlg& Form();
    bool PagesBuilt() const { return pagesBuilt_; }

    // Event handlers.
    void FormActivate();
    void PriorBtnClick();
    void NextBtnClick();
    void CancelBtnClick();
    void Pak1ComboChange();
    void VariantsBtn();
    void CoeffBtnClick();
    void VarsBtnClick();
    void VarSpinChange();
    // F1: the help of the page shown.
    void HelpKeyPress();

    // One step of navigation; a step forward checks and stores the page it leaves.
    void StepPage(TDirection direction);
    // Reads, checks and stores the inputs of the page left forward and runs the
    // computations tied to leaving it; false when the page is refused.
    bool ValidatePage(int page);
    // Prepares a page reached forward.
    void EnterPage(int page);
    void UpdateButtons();
    // Gives the focus to the first input of the page shown, or to the forward button.
    void FocusPageEntry();
    void FillPinsCombo(QComboBox& packages, QComboBox& pins);
    // The row of PackageTable chosen by a package name and a position in its pins list.
    int32_t FindPackageRow(const QString& name, int position) const;
    void ShowInputError(const QString& text);

    int ModalResult() const { return modalResult_; }
    QString SavedNextCaption() const { return savedNextCaption_; }

    void setVisible(bool visible) override;

signals:
    // The best-variant mark has been removed; the results table should repaint.
    void HighlightCleared();
    // A page has been checked and left forward (the last one too, finishing the run).
    void PageLeftForward();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildPages();
    void ShowStep(int page);
    void FormCreate();
    void ConnectHandlers();
    void SetModalResult(int result);
    void CloseWhenFinished();
    TPageCheck ValidateIcData();
    TPageCheck ValidateBlockData();
    TPageCheck ValidateWeights();
    // The control of the page that a refusal names; null when it names none.
    QWidget* FaultControl(int page, int32_t faultField);

    Platform& platform_;
    std::unique_ptr<Ui::TEnterDlg> ui_;
    bool pagesBuilt_ = false;
    int modalResult_ = 0;
    QString savedNextCaption_;
};
