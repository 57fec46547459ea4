#include "Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "explanations/CalculationBoard.h"
#include "wizard/Enter2.h"
#include "accessibility/Announcements.h"
#include "platform/Contrast.h"
#include "platform/Fonts.h"
#include "help/HelpTopics.h"
#include "design/Maindef.h"
#include "design/ResultColumns.h"
#include "CommandButton.h"
#include "NextProgram.h"
#include "platform/Captions.h"
#include "ResultTexts.h"
#include "ResultsCellDelegate.h"
#include "TableReading.h"

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

constexpr int GridMargin = 10;
constexpr int ExitBtnBottomGap = 10;
constexpr int HeadingPadding = 15;
constexpr int RowHeight = 18;
constexpr int ReferenceDefaultColumnWidth = 80;
constexpr int ReferenceTitleColumnWidth = 200;
constexpr int ResultsPageIndex = 0;

// A grid is centred in the notebook's client area when it is narrower (lower)
// than that area less the margins; otherwise it fills the results panel but for
// a margin of 10 on that side.
void PlaceGrid(QWidget& grid, QSize size, QSize notebookClient, QSize gridPanel)
{
    QRect place(grid.pos(), size);
    const int dx = (notebookClient.width() - place.width()) / 2;
    const int dy = (notebookClient.height() - place.height()) / 2;
    if (dx > GridMargin) {
        place.moveLeft(dx);
    } else {
        place.moveLeft(GridMargin);
        place.setWidth(gridPanel.width() - 2 * GridMargin);
    }
    if (dy > GridMargin) {
        place.moveTop(dy);
    } else {
        place.moveTop(GridMargin);
        place.setHeight(gridPanel.height() - 2 * GridMargin);
    }
    grid.setGeometry(place);
}

// The section of the formulas that the derivation of a results column follows;
// the whole page for a column without one.
const char* FormulaTopic(int column)
{
    switch (column) {
    case ResultColumn::Nx:
        return HelpTopic::kFormulaNx;
    case ResultColumn::Ny:
        return HelpTopic::kFormulaNy;
    case ResultColumn::CellCount:
        return HelpTopic::kFormulaCellCount;
    case ResultColumn::Package:
        return HelpTopic::kFormulaPackage;
    case ResultColumn::InnerSize:
        return HelpTopic::kFormulaInnerSize;
    case ResultColumn::Mass:
        return HelpTopic::kFormulaMass;
    case ResultColumn::Volume:
        return HelpTopic::kFormulaVolume;
    case ResultColumn::FailureIntensity:
        return HelpTopic::kFormulaFailureIntensity;
    case ResultColumn::Quality:
        return HelpTopic::kFormulaQuality;
    default:
        return HelpTopic::kFormulas;
    }
}

} // namespace

TMainForm::TMainForm(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform)
{
    ui.setupUi(this);
    SetUpCommands();
    SetUpControls();
    SetUpKeys();
    ConnectHandlers();
    FormCreate();
}

// The panel's buttons follow the window's commands. A command not on offer
// takes no key either: its action is hidden or disabled with its button.
void TMainForm::SetUpCommands()
{
    const std::pair<QPushButton*, QAction*> commands[] = {
        {ui.EnterBtn, ui.EnterAction}, {ui.DaleeBtn, ui.DaleeAction}, {ui.ReportBtn, ui.ReportAction},
        {ui.OpenBtn, ui.OpenAction},   {ui.SaveBtn, ui.SaveAction},   {ui.HelpBtn, ui.HelpAction},
        {ui.ExitBtn, ui.ExitAction},
    };
    for (const auto& [button, action] : commands) {
        FollowAction(*button, *action);
        addAction(action);
    }
}

void TMainForm::SetUpControls()
{
    ui.Notebook->tabBar()->setFont(DesignFont(u"MS Sans Serif", 11));
    ui.Notebook->setCurrentIndex(ResultsPageIndex);

    ui.BtnPanel->SetBevelInner(TPanelBevel::Lowered);
    ui.Best1Btn->setFont(DesignFont(u"Arial Cyr", 13));
    // Dark red on a light button; on a dark one a red that can be read, on the
    // button's colour and on the lighter face the style gives it when it is
    // the default or under the mouse.
    QPalette best1Palette = ui.Best1Btn->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor onButton = LegibleOn(best1Palette.color(group, QPalette::Button), QColor(142, 0, 0));
        best1Palette.setColor(group, QPalette::ButtonText,
                              LegibleOn(best1Palette.color(group, QPalette::Light), onButton));
    }
    ui.Best1Btn->setPalette(best1Palette);
    ui.Best1Btn->setToolTip(NormalizeLineBreaks(QStringLiteral("Найти и выделить красным цветом\r\nнаилучший вариант")));
    ui.Best1Btn->setAccessibleDescription(QString::fromUtf8(kBestVariantButtonDescription));

    ui.GridPanel->SetBevelOuter(TPanelBevel::None);
    ui.GridPanel->SetBorderWidth(1);
    ui.GridPanel->SetCaptionFont(StartCaptionFont());
    ui.GridPanel->SetCaptionColor(QColor(0, 0, 255));
    ui.GridPanel->SetCaption(QStringLiteral("Для выполнения работы нажмите кнопку \"Начать\""));

    // Hidden until results exist.
    ui.DaleeAction->setVisible(false);
    ui.ReportAction->setVisible(false);
    // Enter presses the command that has the focus, as Space does.
    for (QPushButton* command : {ui.EnterBtn, ui.DaleeBtn, ui.ExitBtn, ui.Best1Btn})
        command->setAutoDefault(true);

    // The tab order is the order of creation, which follows the window: the
    // commands, the notebook's tabs, then the controls of each page; the two
    // tables, made later, are put in their places when made. (An explicit
    // order from the notebook to a control on one of its pages would tie the
    // focus chain into two loops.)

    ui.EnterBtn->setFocus();
}

// Ctrl+Tab and Ctrl+PgDn turn to the next page, with Shift or PgUp to the one
// before, whichever control has the focus: the package list and the count spins
// would take these keys for themselves. F6 turns to the calculation window.
// These keys, and F1 of «Справка», belong to this window's controls only: as a
// window shortcut they would also answer in the calculation window, a tool
// window of this one, and clash with its own. The other commands' keys (Ctrl+O,
// Ctrl+S, Ctrl+P) are the whole window's; while the wizard runs, the main window
// takes no keys.
void TMainForm::SetUpKeys()
{
    const auto addKey = [this](const QKeySequence& key, auto action) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    const std::pair<QKeySequence, int> pageKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : pageKeys)
        addKey(key, [this, step = step] { TurnPage(step); });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)}) {
        addKey(key, [this] {
            if (CalcWindowShown && calcBoard_)
                TurnToCalcBoard();
        });
    }
}

void TMainForm::TurnPage(int step)
{
    const int count = ui.Notebook->count();
    ui.Notebook->setCurrentIndex((ui.Notebook->currentIndex() + step + count) % count);
    // The focus leaves with the old page for the new one's first control; on a
    // page without one it would sit unseen on the page itself: the tabs take it.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible() || focus->focusPolicy() == Qt::NoFocus)
        ui.Notebook->tabBar()->setFocus(Qt::TabFocusReason);
}

// Where the compositor refuses a program's own activation, the table is
// reached Esc's way: with the calculation window put away, the compositor gives
// the keyboard back to this window.
void TMainForm::ReturnToTable(bool toExplainedCell)
{
    platform_.windows.Activate(this, [this] { CloseDerivation(); });
    if (toExplainedCell)
        Grid().SetCurrentCell(explainedCell_);
    Grid().setFocus(Qt::OtherFocusReason);
}

// Where the compositor refuses a program's own activation, the window is shown
// anew: a window that appears gets the keyboard on every desktop.
void TMainForm::TurnToCalcBoard()
{
    calcBoard_->BringToFront();
    platform_.windows.Activate(calcBoard_, [this] {
        calcBoard_->hide();
        calcBoard_->show();
        calcBoard_->BringToFront();
    });
}

TStringGrid& TMainForm::Grid()
{
    if (grid_ == nullptr) {
        grid_ = new TStringGrid(ui.GridPanel);
        // Made last, the table takes its place in the tab order by hand.
        setTabOrder(ui.Best1Btn, grid_);
        SetUpResultsGrid();
    }
    return *grid_;
}

TStringGrid& TMainForm::Grid2()
{
    if (grid2_ == nullptr) {
        grid2_ = new TStringGrid(ui.ReferencePage);
        QWidget* before = chartPage_ != nullptr ? chartPage_->ICGraph
                          : grid_ != nullptr    ? static_cast<QWidget*>(grid_)
                                                : ui.Best1Btn;
        setTabOrder(before, grid2_);
        SetUpReferenceGrid();
    }
    return *grid2_;
}

TChartPage& TMainForm::ChartPage()
{
    if (chartPage_ == nullptr) {
        chartPage_ = new TChartPage(ui.ChartTab);
        auto* fill = new QVBoxLayout(ui.ChartTab);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(chartPage_);
        chartPage_->show();
        // Its inputs follow the results page's stops and come before the
        // reference table's, whichever of the three was made first.
        QWidget* before = grid_ != nullptr ? static_cast<QWidget*>(grid_) : ui.Best1Btn;
        for (QWidget* input : std::initializer_list<QWidget*>{chartPage_->YSpin, chartPage_->XSpin, chartPage_->PakCombo, chartPage_->ICGraph}) {
            setTabOrder(before, input);
            before = input;
        }
        connect(chartPage_, &TChartPage::PakComboChanged, this, &TMainForm::PakComboChange);
    }
    return *chartPage_;
}

void TMainForm::SetUpResultsGrid()
{
    TStringGrid& grid = *grid_;
    grid.setObjectName(QStringLiteral("Grid"));
    grid.setAccessibleName(QStringLiteral("Результаты"));
    grid.setFont(DesignFont(u"Arial Cyr", 13));
    grid.SetRowHeight(RowHeight);
    grid.setItemDelegate(new TResultsCellDelegate(&grid));
    // The help cursor: a double-click on a value explains it.
    grid.setCursor(Qt::WhatsThisCursor);
    grid.viewport()->setCursor(Qt::WhatsThisCursor);
    // Pointer events reach the grid's parts first and then, unless taken, the grid
    // itself (over its frame and scroll bars).
    grid.setMouseTracking(true);
    grid.installEventFilter(this);
    for (QWidget* surface : grid.PointerSurfaces())
        surface->installEventFilter(this);
    OfferCopying(grid);
    SayCurrentCellOnFocus(grid, [&grid](const QModelIndex&) { return CurrentCellReading(grid); });
    grid.hide();
    ArrangeGrids();
}

// Ctrl+C in a table puts the selected cells on the clipboard.
void TMainForm::OfferCopying(TStringGrid& grid)
{
    connect(&grid, &TStringGrid::CopyRequested, this, [this](const QString& text) { platform_.clipboard.SetText(text); });
}

void TMainForm::SetUpReferenceGrid()
{
    TStringGrid& grid = *grid2_;
    grid.setObjectName(QStringLiteral("Grid2"));
    grid.setAccessibleName(QStringLiteral("Справочник"));
    grid.SetHeadingRow(false);
    grid.setFont(DesignFont(u"Arial Cyr", 13));
    grid.SetRowHeight(RowHeight);
    grid.SetDefaultColumnWidth(ReferenceDefaultColumnWidth);
    grid.SetShape(2, ReferenceRowCount);
    OfferCopying(grid);
    grid.hide();
    ArrangeGrids();
}

void TMainForm::ConnectHandlers()
{
    connect(ui.EnterAction, &QAction::triggered, this, &TMainForm::EnterBtnClick);
    connect(ui.OpenAction, &QAction::triggered, this, &TMainForm::OpenBtnClick);
    connect(ui.SaveAction, &QAction::triggered, this, &TMainForm::SaveBtnClick);
    connect(ui.ExitAction, &QAction::triggered, this, &TMainForm::ExitBtnClick);
    connect(ui.DaleeAction, &QAction::triggered, this, &TMainForm::DaleeBtnClick);
    connect(ui.ReportAction, &QAction::triggered, this, &TMainForm::ReportBtnClick);
    connect(ui.HelpAction, &QAction::triggered, this, &TMainForm::HelpKeyPress);
    connect(ui.Best1Btn, &QPushButton::clicked, this, &TMainForm::Best1BtnClick);
    connect(ui.Notebook, &QTabWidget::currentChanged, this, &TMainForm::NotebookChange);
}

void TMainForm::AttachWindows(TEnterDlg& enterDlg, TCalcBoard& calcBoard)
{
    enterDlg_ = &enterDlg;
    calcBoard_ = &calcBoard;
    runWizard_ = [this](int firstPage) { return enterDlg_->Execute(firstPage); };
    connect(&calcBoard, &TCalcBoard::Dismissed, this, [this] { ReturnToTable(true); });
    connect(&calcBoard, &TCalcBoard::TableRequested, this, [this] { ReturnToTable(false); });
    connect(&enterDlg, &TEnterDlg::PageLeftForward, this, &TMainForm::KeepForRecovery);
    connect(&enterDlg, &TEnterDlg::HighlightCleared, this, [this] {
        if (grid_ != nullptr) {
            ForgetBestVariant(*grid_);
            grid_->viewport()->update();
        }
    });
    // F1 in the calculation window: the formula that the derivation shown follows.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), &calcBoard, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
            &QShortcut::activated, this,
            [this] { platform_.help.ShowTopic(calcBoard_, QString::fromLatin1(FormulaTopic(explainedCell_.column))); });
}

void TMainForm::FormCreate()
{
    BuildTables();
}

// Results stay ready across activations, so a new pair of packages is drawn also
// after the student comes back from the calculation window.
void TMainForm::FormActivate()
{
    FormResize();
    platform_.help.SetHelpFile(HelpFileSetting(QCoreApplication::applicationDirPath()));
}

void TMainForm::FormResize()
{
    ui.ExitBtn->move(ui.ExitBtn->x(), height() - ui.ExitBtn->height() - ExitBtnBottomGap);
    ArrangeGrids();
}

void TMainForm::ArrangeGrids()
{
    QWidget& page = *ui.Notebook->currentWidget();
    const QSize client = page.size();
    // Only the page in view follows the notebook's size. The reference table
    // borrows the results panel's size, so that panel must have its present one
    // even while its page is not shown.
    if (&page != ui.ResultsPage) {
        ui.ResultsPage->setGeometry(page.geometry());
        ui.ResultsPage->layout()->setGeometry(ui.ResultsPage->rect());
    }
    const QSize gridPanel = ui.GridPanel->size();
    if (grid_ != nullptr)
        PlaceGrid(*grid_, QSize(client.width() - 2 * GridMargin, client.height() - 2 * GridMargin), client,
                  gridPanel);

    if (grid2_ == nullptr)
        return;
    TStringGrid& reference = *grid2_;
    const int scrollBarWidth = reference.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &reference);
    const QSize referenceSize(scrollBarWidth + 3 * ReferenceDefaultColumnWidth + 206,
                              (reference.RowHeight() + 1) * reference.RowCount() + 2);
    PlaceGrid(reference, referenceSize, client, gridPanel);
}

void TMainForm::EnterBtnClick()
{
    RunWizard();
}

void TMainForm::RunWizard(int firstPage)
{
    if (!runWizard_)
        return;
    KeepStartingTexts();
    const int result = runWizard_(firstPage);
    KeepForRecovery();
    if (result == TEnterDlg::ModalResultOk)
        ShowResults();
    else if (ResultsReady)
        // The cancelled run may have stored its own inputs and enumerated its own
        // variants; the tables still show the last finished run, so the
        // derivations, the best-variant mark and the hand-off must read that one.
        shown_.Restore();
}

void TMainForm::ShowResults()
{
    shown_ = TResultsSnapshot::Take(HandOffFields().toStdString());
    // A derivation on view would explain numbers no longer in the table.
    CloseDerivation();
    report_.KeepInputs(enterDlg_->InputRecord());
    report_.KeepAssignment(ReportAssignmentOf(assignment_, enterDlg_->FieldTexts()));
    work_.ResultsComputed();
    ResultsReady = true;
    BuildTables();
}

void TMainForm::BuildTables()
{
    if (!ResultsReady) {
        if (grid_ != nullptr)
            grid_->hide();
        return;
    }
    FillResultsGrid();
    Grid().show();
    FillReferenceGrid();
    Grid2().show();

    ui.DaleeAction->setVisible(true);
    ui.ReportAction->setVisible(true);
    ui.Best1Btn->setEnabled(true);
    ui.Notebook->setCurrentIndex(ResultsPageIndex);
    Grid().setFocus();
    ChartPage().ShowResultControls();
    ArrangeGrids();
    RefreshChart();
    ui.GridPanel->SetCaption(QString());
}

void TMainForm::FillResultsGrid()
{
    TStringGrid& grid = Grid();
    grid.SetShape(ResultColumnCount, VariantCount + 1);
    for (int c = 0; c < ResultColumnCount; ++c)
        grid.SetCell(c, 0, FromUtf8(ResultHeadings[static_cast<size_t>(c)]));
    for (int k = 1; k <= VariantCount; ++k)
        for (int c = 0; c < ResultColumnCount; ++c)
            grid.SetCell(c, k, FromUtf8(ResultCellFor(c, k)));
    // The headings' trailing blanks are there to widen their columns.
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < ResultColumnCount; ++c)
        grid.SetColumnWidth(c, metrics.horizontalAdvance(grid.Cell(c, 0)) + HeadingPadding);
    DescribeResultRows(grid);
}

void TMainForm::FillReferenceGrid()
{
    TStringGrid& grid = Grid2();
    grid.SetColumnWidth(0, ReferenceTitleColumnWidth);
    for (int r = 0; r < ReferenceRowCount; ++r) {
        grid.SetCell(0, r, FromUtf8(ReferenceRowTitles[static_cast<size_t>(r)]));
        grid.SetCell(1, r, FromUtf8(ReferenceValueFor(r)));
    }
    DescribeReferenceRows(grid);
}

void TMainForm::ExitBtnClick()
{
    if (ConfirmLeaving())
        CloseWithoutQuestion();
}

void TMainForm::CloseWithoutQuestion()
{
    leavingDecided_ = true;
    close();
    leavingDecided_ = false;
}

// With results on the screen, or texts typed since the last save or open, the
// close box and the window manager's keys ask as "Выход" does: one key must not
// throw the work away. A command that has decided or asked already closes
// without a second question.
void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!leavingDecided_ && CloseNeedsQuestion() && !ConfirmLeaving()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

QString TMainForm::HandOffFields() const
{
    const TInputTexts fields = enterDlg_->FieldTexts();
    return HandOffText({fields.icCount, fields.weightMass, fields.weightVolume, fields.weightFailureRate,
                        fields.weightCost});
}

// The text waits on the clipboard either way, readable before the next program
// starts: it reads it at its first moment, while this one is ending. When the
// next program has not started, the student learns why and keeps the results:
// "Далее" can be tried again, "Выход" leaves.
void TMainForm::DaleeBtnClick()
{
    if (!ResultsKeptForLeaving())
        return;
    platform_.clipboard.HandOff(QString::fromStdString(shown_.handOffText));
    const TProgramStart start = platform_.programs.StartDetached(NextProgramFileName);
    if (!start.Started()) {
        platform_.boxes.Error(this, NextProgramNotStartedText(NextProgramFileName, start));
        return;
    }
    CloseWithoutQuestion();
}

void TMainForm::ReportBtnClick()
{
    if (report_.Run(ChartPage(), ShownTables()))
        work_.ResultsSaved();
}

void TMainForm::NotebookChange()
{
    if (ui.Notebook->currentWidget() == ui.ChartTab)
        ChartPage();
    CloseDerivation();
    // The panels of a page not shown keep their old size; the page now shown has
    // its real one.
    ArrangeGrids();
}

void TMainForm::Best1BtnClick()
{
    HighlightRow = BestVariant;
    Grid().viewport()->update();
    PresentBestVariant(Grid(), BestVariant, *ui.Best1Btn);
}

void TMainForm::GridMouseMove(QPoint pointInGrid)
{
    GridMouseX = pointInGrid.x();
    GridMouseY = pointInGrid.y();
}

void TMainForm::CloseDerivation()
{
    if (CalcWindowShown && calcBoard_)
        calcBoard_->RequestClose();
}

void TMainForm::AnswerInputColumn(const QString& message)
{
    CloseDerivation();
    platform_.boxes.Information(this, message);
}

void TMainForm::GridDblClick()
{
    AnswerCell(Grid().MouseToCell(QPoint(GridMouseX, GridMouseY)));
}

void TMainForm::AnswerCell(const TGridCell& cell)
{
    // Outside the cells, and the heading row, which names no variant.
    if (cell.column < 0 || cell.row < 1)
        return;
    switch (cell.column) {
    case ResultColumn::Scheme:
    case ResultColumn::Connector:
    case ResultColumn::BoardSize:
        AnswerInputColumn(QStringLiteral("Параметр задается пользователем"));
        return;
    case ResultColumn::Housing:
        AnswerInputColumn(QStringLiteral("Корпус выбирается программой по размерам\n\rвнутреннего объема блока"));
        return;
    default:
        explainedCell_ = cell;
        calcBoard_->ShowForDerivation();
        TurnToCalcBoard();
        calcBoard_->ExplainCell(cell.column, cell.row,
                                [this](int column, int row) { return ResultCellText(column, row); });
    }
}

void TMainForm::PakComboChange()
{
    RefreshChart();
}

void TMainForm::HelpKeyPress()
{
    const QWidget* page = ui.Notebook->currentWidget();
    const char* topic = page == ui.SketchPage      ? HelpTopic::kSketchTab
                        : page == ui.ChartTab      ? HelpTopic::kChartTab
                        : page == ui.ReferencePage ? HelpTopic::kReferenceTab
                                                   : HelpTopic::kResultsTab;
    platform_.help.ShowTopic(this, QString::fromLatin1(topic));
}

void TMainForm::RefreshChart()
{
    ArrangeGrids();
    ChartPage().RefreshChart(ResultsReady);
}

std::string TMainForm::ResultCellText(int column, int row) const
{
    return grid_ != nullptr ? grid_->Cell(column, row).toStdString() : std::string();
}

TShownTables TMainForm::ShownTables() const
{
    TShownTables tables;
    if (grid_ != nullptr && grid_->RowCount() > 0) {
        for (int c = 0; c < grid_->ColumnCount(); ++c)
            tables.headings << grid_->Cell(c, 0);
        for (int r = 1; r < grid_->RowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < grid_->ColumnCount(); ++c)
                row << grid_->Cell(c, r);
            tables.rows.push_back(row);
        }
    }
    if (grid2_ != nullptr) {
        for (int r = 0; r < grid2_->RowCount(); ++r)
            tables.reference.emplace_back(grid2_->Cell(0, r), grid2_->Cell(1, r));
    }
    return tables;
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        auto* surface = static_cast<QWidget*>(watched);
        const QPoint local = static_cast<QMouseEvent*>(event)->position().toPoint();
        GridMouseMove(surface == grid_ ? local : surface->mapTo(grid_, local));
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Once per double-click: it may travel on from a part to the grid.
        if (watched != grid_)
            GridDblClick();
        break;
    case QEvent::KeyPress: {
        // The keyboard's way to the same answers: Enter on the current cell.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == grid_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            AnswerCell(grid_->CurrentCell());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
