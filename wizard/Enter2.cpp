#include "Enter2.h"
#include "EnterDlgForm.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include "resources/artwork/Artwork.h"
#include "help/HelpTopics.h"
#include "design/Maindef.h"
#include "design/WizardSteps.h"
#include "platform/QtTranslations.h"
#include "PageHelp.h"
#include "WizardFonts.h"
#include "WizardReading.h"
#include "WizardTexts.h"

namespace {

constexpr QSize kClientSize{549, 373};
static_assert(WizardStepCount == TEnterDlg::PageCount, "a name for every page");

} // namespace

TEnterDlg::TEnterDlg(Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform), ui_(std::make_unique<Ui::TEnterDlg>())
{
    // A fixed dialog border: only the close button in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
}

TEnterDlg::~TEnterDlg() = default;

Ui::TEnterDlg& TEnterDlg::Form()
{
    if (!pagesBuilt_)
        BuildPages();
    return *ui_;
}

// FormCreate and ConnectHandlers run from here only, once the controls exist.
void TEnterDlg::BuildPages()
{
    pagesBuilt_ = true;
    // The fields' context menus are Qt's own.
    InstallQtTranslations();
    ui_->setupUi(this);
    ApplyWizardFonts(*ui_, *this);
    ui_->Image1->SetArtwork(QString::fromLatin1(artwork::kSchemesPicture),
                           QSize(artwork::kSchemesWidth, artwork::kSchemesHeight));
    FormCreate();
    ConnectHandlers();
    SetUpWizardReading(*ui_, *this);
    ShowStep(ui_->Notebook->currentIndex());
}

// The step is said in words, so a screen reader names it as the page changes.
void TEnterDlg::ShowStep(int page)
{
    const QString title = QString::fromStdString(WizardStepTitle(page));
    ui_->StepLabel->setText(title);
    ui_->StepLabel->setAccessibleName(title);
    ui_->Notebook->setAccessibleName(title);
}

void TEnterDlg::setVisible(bool visible)
{
    if (visible)
        Form();
    QDialog::setVisible(visible);
}

void TEnterDlg::ConnectHandlers()
{
    connect(ui_->PriorBtn, &QPushButton::clicked, this, &TEnterDlg::PriorBtnClick);
    connect(ui_->NextBtn, &QPushButton::clicked, this, &TEnterDlg::NextBtnClick);
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &TEnterDlg::CancelBtnClick);
    connect(ui_->Notebook, &QStackedWidget::currentChanged, this, &TEnterDlg::ShowStep);
    connect(ui_->Pak1Combo, &QComboBox::currentIndexChanged, this, &TEnterDlg::Pak1ComboChange);
    connect(ui_->Button3, &QPushButton::clicked, this, &TEnterDlg::VariantsBtn);
    connect(ui_->CoeffBtn, &QPushButton::clicked, this, &TEnterDlg::CoeffBtnClick);
    connect(ui_->VarsBtn, &QPushButton::clicked, this, &TEnterDlg::VarsBtnClick);
    connect(ui_->VarSpin, &QSpinBox::valueChanged, this, &TEnterDlg::VarSpinChange);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TEnterDlg::HelpKeyPress);
}

int TEnterDlg::Execute(int firstPage)
{
    StartRun(firstPage);
    return exec();
}

void TEnterDlg::StartRun(int firstPage)
{
    FormActivate();
    if (firstPage != 0) {
        Form().Notebook->setCurrentIndex(firstPage);
        UpdateButtons();
        FocusPageEntry();
    }
}

void TEnterDlg::FormActivate()
{
    // A run starts unfinished; the previous run's result must not close this one.
    modalResult_ = 0;
    Form().Notebook->setCurrentIndex(0);
    UpdateButtons();
    FocusPageEntry();
    HighlightRow = NoHighlightRow;
    emit HighlightCleared();
}

void TEnterDlg::PriorBtnClick()
{
    StepPage(TDirection::Back);
}

void TEnterDlg::NextBtnClick()
{
    StepPage(TDirection::Forward);
    CloseWhenFinished();
}

void TEnterDlg::CancelBtnClick()
{
    if (platform_.boxes.Confirm(this, QString::fromUtf8(WizardTexts::kCancelQuestion)))
        SetModalResult(ModalResultCancel);
    CloseWhenFinished();
}

void TEnterDlg::Pak1ComboChange()
{
    FillPinsCombo(*Form().Pak1Combo, *Form().Nzv1Combo);
}

void TEnterDlg::VariantsBtn()
{
    platform_.help.ShowTopic(this, QString::fromLatin1(HelpTopic::kSchemes));
}

void TEnterDlg::CoeffBtnClick()
{
    platform_.help.ShowTopic(this, QString::fromLatin1(HelpTopic::kWeights));
}

void TEnterDlg::VarsBtnClick()
{
    platform_.help.ShowTopic(this, QString::fromLatin1(HelpTopic::kVariants));
}

void TEnterDlg::HelpKeyPress()
{
    platform_.help.ShowTopic(this, QString::fromLatin1(PageHelpTopic(Form().Notebook->currentIndex())));
}

void TEnterDlg::VarSpinChange()
{
    SketchVariant = Form().VarSpin->value();
    Form().VarPicture->update();
}

void TEnterDlg::ShowInputError(const QString& text)
{
    platform_.boxes.Beep();
    platform_.boxes.Error(this, text);
}

void TEnterDlg::SetModalResult(int result)
{
    modalResult_ = result;
}

// A set modal result ends the run once the click that set it has been handled.
void TEnterDlg::CloseWhenFinished()
{
    if (modalResult_ != 0)
        done(modalResult_);
}

// Esc asks the same question as the cancel button.
void TEnterDlg::reject()
{
    CancelBtnClick();
}

// The title bar's close button asks as Esc and the cancel button do: one click
// beside the title must not throw the typed data away.
void TEnterDlg::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        event->accept();
        return;
    }
    event->ignore();
    CancelBtnClick();
}

void TEnterDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen* shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
}
