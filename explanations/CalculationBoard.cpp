#include "CalculationBoard.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPalette>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/Fonts.h"
#include "design/Maindef.h"

namespace {

const QPoint FirstPosition(162, 237);
// Frame included: the window manager's border takes its share of it.
const QSize FirstOuterSize(470, 198);

} // namespace

TCalcBoard::TCalcBoard(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CalcBoard"));
    setWindowTitle(QStringLiteral("Окно вычислений"));
    SetUpKeys();
}

// The window answers the keyboard without the window manager's keys: Esc puts
// it away, F6 and Ctrl+Tab turn to the table it explains.
void TCalcBoard::SetUpKeys()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        RequestClose();
        emit Dismissed();
    });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6),
                                    QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
        auto* toTable = new QShortcut(key, this);
        connect(toTable, &QShortcut::activated, this, &TCalcBoard::TableRequested);
    }
}

QPlainTextEdit& TCalcBoard::Memo()
{
    if (Memo1 != nullptr)
        return *Memo1;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Окно вычислений"));
    Memo1->setReadOnly(true);
    // Read-only still lets the student select and copy, with the mouse and the keys.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The matrices of the quality derivation line up only in a monospaced font.
    Memo1->setFont(DesignFont(u"Courier New", 12));
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    return *Memo1;
}

void TCalcBoard::setVisible(bool visible)
{
    if (visible)
        Memo();
    QWidget::setVisible(visible);
}

void TCalcBoard::ClearCalcWindow()
{
    Memo().clear();
    lineCount_ = 0;
}

void TCalcBoard::AppendCalcLine(const QString& line)
{
    // Inserting by hand: appendPlainText would swallow an empty first line.
    QTextCursor end(Memo().document());
    end.movePosition(QTextCursor::End);
    if (lineCount_ > 0)
        end.insertBlock();
    end.insertText(line);
    ++lineCount_;
}

LineSink TCalcBoard::CalcLineSink()
{
    return [this](const std::string& line) { AppendCalcLine(QString::fromStdString(line)); };
}

QString TCalcBoard::Text() const
{
    return Memo1 != nullptr ? Memo1->toPlainText() : QString();
}

void TCalcBoard::ShowForDerivation()
{
    if (!CalcWindowShown) {
        if (!placed_)
            PlaceForFirstShowing();
        show();
        CalcWindowShown = true;
    }
    BringToFront();
}

void TCalcBoard::BringToFront()
{
    raise();
    activateWindow();
    Memo().setFocus(Qt::OtherFocusReason);
}

void TCalcBoard::RequestClose()
{
    close();
}

void TCalcBoard::ExplainCell(int column, int row, const CellTextSource& shownCell)
{
    ClearCalcWindow();
    ExplainColumn(column, row, CalcLineSink(), shownCell);
    // A derivation is read from its heading on.
    Memo().moveCursor(QTextCursor::Start);
}

bool TCalcBoard::FormCloseQuery()
{
    hide();
    CalcWindowShown = false;
    return false;
}

void TCalcBoard::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TCalcBoard::PlaceForFirstShowing()
{
    placed_ = true;
    move(FirstPosition);
    resize(FirstOuterSize);
    outerSizePending_ = true;
}

// The frame of a window is known only once the window manager has framed it; then
// the client area gives up the frame's share of the first outer size.
void TCalcBoard::FitOuterSizeOnceFrameIsKnown()
{
    if (!outerSizePending_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    outerSizePending_ = false;
    resize(FirstOuterSize - frame);
}

void TCalcBoard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitOuterSizeOnceFrameIsKnown();
}

void TCalcBoard::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // From the first hiding on, the size is the user's.
    outerSizePending_ = false;
}

void TCalcBoard::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FitOuterSizeOnceFrameIsKnown();
}

void TCalcBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitOuterSizeOnceFrameIsKnown();
}
