// Moving between the pages: the checks made on leaving a page forward, the
// preparation of the page reached, and the state of the buttons.
#include "Enter2.h"
#include "EnterDlgForm.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "design/Maindef.h"
#include "WizardTexts.h"

namespace {

constexpr int kVariantsPage = 5;

// On a return the page hands the focus back to the field that last held it
// before the entry focus is set, so no Tab reaches the field to select its text.
void SelectText(QWidget* input)
{
    if (auto* edit = qobject_cast<QLineEdit*>(input))
        edit->selectAll();
}

} // namespace

void TEnterDlg::StepPage(TDirection direction)
{
    const int old = Form().Notebook->currentIndex();
    int next = old;
    if (direction == TDirection::Forward) {
        // On the last page this goes one past it: the step that finishes the run.
        if (old < PageCount)
            next = old + 1;
    } else if (old > 0) {
        next = old - 1;
    }
    const bool forward = next > old;
    const bool accepted = forward ? ValidatePage(old) : true;
    if (forward && accepted)
        emit PageLeftForward();
    if (accepted && next < PageCount)
        Form().Notebook->setCurrentIndex(next);
    UpdateButtons();
    if (forward && next < PageCount && accepted)
        EnterPage(next);
    if (accepted && next != old && next < PageCount)
        FocusPageEntry();
}

// Typing starts where the page starts: its first field or list in the tab order,
// its text selected as Tab would leave it. A page without inputs offers the
// forward button, so that Enter goes on.
void TEnterDlg::FocusPageEntry()
{
    const QWidget* page = Form().Notebook->currentWidget();
    for (QWidget* w = ui_->NextBtn->nextInFocusChain(); w != ui_->NextBtn; w = w->nextInFocusChain()) {
        const bool input = (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !qobject_cast<QAbstractButton*>(w);
        if (input && page->isAncestorOf(w) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            SelectText(w);
            return;
        }
    }
    ui_->NextBtn->setFocus(Qt::TabFocusReason);
}

void TEnterDlg::EnterPage(int page)
{
    if (page != kVariantsPage)
        return;
    SketchVariant = 1;
    Form().VarSpin->setValue(1);
    Form().VarSpin->setMaximum(VariantCount);
}

void TEnterDlg::UpdateButtons()
{
    const int page = Form().Notebook->currentIndex();
    Form().PriorBtn->setEnabled(page != 0);
    // Once the run is finished the closing click must not save "Готово!" as the
    // caption to restore: the next run starts with the ordinary one.
    if (page == LastPage && modalResult_ == 0) {
        savedNextCaption_ = Form().NextBtn->text();
        Form().NextBtn->setText(QString::fromUtf8(WizardTexts::kFinishCaption));
    } else if (!savedNextCaption_.isEmpty()) {
        Form().NextBtn->setText(savedNextCaption_);
    }
}
