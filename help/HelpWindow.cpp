#include "HelpWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "HelpBrowser.h"
#include "HelpCaret.h"
#include "HelpStyle.h"
#include "HelpTopics.h"
#include "platform/Captions.h"

namespace {

const QSize kFirstSize(720, 600);
const QString kTitle = QStringLiteral("Справка");
// Room left for the window manager's frame at the screen's edges.
constexpr int kScreenMargin = 24;

QString StyleSheet()
{
    QFile file(QStringLiteral(":/help/help.css"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The window of a widget as the window system knows it, made if need be.
QWindow* NativeWindowOf(QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    QWidget* window = widget->window();
    window->winId();
    return window->windowHandle();
}

// The window a window of the program belongs to in the end: the main window
// for the wizard and the calculation window.
QWindow* OutermostWindowOf(QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    QWidget* window = widget->window();
    while (window->parentWidget() != nullptr)
        window = window->parentWidget()->window();
    return NativeWindowOf(window);
}

// The modal window that blocks the others now, if one is shown.
QWindow* ShownModalWindow()
{
    QWindow* modal = QGuiApplication::modalWindow();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

} // namespace

// A dialog of the program rather than a window of its own: the window manager
// keeps it above the program's windows, so that a click into the maximised
// main window or into the wizard does not bury it.
THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(kTitle);
    // The help never keeps the program running once its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildControls();
    ConnectControls();
    resize(kFirstSize);
}

QToolButton* THelpWindow::AddButton(const QString& text, const QString& hint, const QKeySequence& key)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setAccessibleName(WithoutMnemonic(text));
    const QString keyText = key.toString(QKeySequence::NativeText);
    const QString tip = keyText.isEmpty() ? hint : hint + QStringLiteral(" (") + keyText + QLatin1Char(')');
    button->setToolTip(tip);
    button->setAccessibleDescription(tip);
    if (!key.isEmpty())
        button->setShortcut(key);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// The order of creation is the tab order: the commands from left to right, the
// find field with its buttons, then the page.
void THelpWindow::BuildControls()
{
    contentsButton_ = AddButton(QStringLiteral("Содержание"), QStringLiteral("Список разделов справки"),
                                QKeySequence(Qt::ALT | Qt::Key_Home));
    backButton_ = AddButton(QStringLiteral("Назад"), QStringLiteral("К предыдущей странице"), QKeySequence::Back);
    backButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    forwardButton_ = AddButton(QStringLiteral("Вперёд"), QStringLiteral("К следующей странице"), QKeySequence::Forward);
    forwardButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    largerButton_ = AddButton(QStringLiteral("Крупнее"), QStringLiteral("Крупнее текст"), QKeySequence::ZoomIn);
    smallerButton_ = AddButton(QStringLiteral("Мельче"), QStringLiteral("Мельче текст"), QKeySequence::ZoomOut);
    copyButton_ = AddButton(QStringLiteral("Копировать"), QStringLiteral("Копировать выделенный текст (Ctrl+C)"),
                            QKeySequence());
    copyButton_->setEnabled(false);

    auto* findLabel = new QLabel(QStringLiteral("Найти:"), this);
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("FindField"));
    findField_->setAccessibleName(QStringLiteral("Найти на странице"));
    const QString findHint = QStringLiteral("Текст для поиска на странице (Ctrl+F); Enter — следующее совпадение");
    findField_->setToolTip(findHint);
    findField_->setAccessibleDescription(findHint);
    findField_->setClearButtonEnabled(true);
    findLabel->setBuddy(findField_);
    findPreviousButton_ = AddButton(QStringLiteral("Предыдущее"), QStringLiteral("Предыдущее совпадение"),
                                    QKeySequence::FindPrevious);
    findNextButton_ = AddButton(QStringLiteral("Следующее"), QStringLiteral("Следующее совпадение"),
                                QKeySequence::FindNext);
    findResult_ = new QLabel(this);
    findResult_->setAccessibleName(QStringLiteral("Результат поиска"));

    browser_ = new THelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setAccessibleName(QStringLiteral("Страница справки"));
    const QPalette& palette = browser_->palette();
    browser_->document()->setDefaultStyleSheet(StyleSheetOnPalette(StyleSheet(), palette.color(QPalette::Base),
                                                                   palette.color(QPalette::Text),
                                                                   palette.color(QPalette::Link)));

    auto* commands = new QHBoxLayout;
    for (QToolButton* command :
         {contentsButton_, backButton_, forwardButton_, largerButton_, smallerButton_, copyButton_})
        commands->addWidget(command);
    commands->addStretch();
    auto* finding = new QHBoxLayout;
    finding->addWidget(findLabel);
    finding->addWidget(findField_, 1);
    finding->addWidget(findPreviousButton_);
    finding->addWidget(findNextButton_);
    finding->addWidget(findResult_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addLayout(finding);
    layout->addWidget(browser_, 1);
}

void THelpWindow::ConnectControls()
{
    connect(contentsButton_, &QToolButton::clicked, this, [this] { browser_->setSource(ContentsUrl()); });
    connect(backButton_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QToolButton::setEnabled);
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(largerButton_, &QToolButton::clicked, browser_, &THelpBrowser::Larger);
    connect(smallerButton_, &QToolButton::clicked, browser_, &THelpBrowser::Smaller);
    // Ctrl+= and Ctrl+0, for keyboards on which + needs Shift, and the first size back.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated, browser_,
            &THelpBrowser::Larger);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, browser_,
            &THelpBrowser::NormalSize);
    connect(copyButton_, &QToolButton::clicked, browser_, &QTextBrowser::copy);
    connect(browser_, &QTextBrowser::copyAvailable, copyButton_, &QToolButton::setEnabled);

    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, &THelpWindow::FocusFindField);
    connect(findField_, &QLineEdit::textEdited, this, &THelpWindow::FindAsTyped);
    connect(findField_, &QLineEdit::returnPressed, this, &THelpWindow::FindNext);
    connect(findNextButton_, &QToolButton::clicked, this, &THelpWindow::FindNext);
    connect(findPreviousButton_, &QToolButton::clicked, this, &THelpWindow::FindPrevious);
    // Esc leaves the find field for the page; on the page it closes the help.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (findField_->hasFocus())
            browser_->setFocus();
        else
            close();
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::PageChanged);
}

void THelpWindow::ShowPage(const QUrl& url, QWidget* caller)
{
    home_ = OutermostWindowOf(caller);
    if (!placed_)
        PlaceForFirstShowing(caller);
    QWindow* modal = ShownModalWindow();
    StandBeside(modal != nullptr ? modal : NativeWindowOf(caller));
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Shown first, so that the page is laid out at the window's width and the
    // anchor lands at the top.
    browser_->setSource(url);
    PutCaretAtAnchor(*browser_, url.fragment());
    browser_->scrollToAnchor(url.fragment());
    raise();
    activateWindow();
}

// At the right edge of the caller's screen, where it leaves most of the
// wizard and of the table in view; later the window stays where the student
// puts it.
void THelpWindow::PlaceForFirstShowing(QWidget* caller)
{
    placed_ = true;
    const QScreen* shown = caller != nullptr ? caller->screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr)
        return;
    const QRect free = shown->availableGeometry();
    resize(kFirstSize.boundedTo(free.size() - QSize(2 * kScreenMargin, 2 * kScreenMargin)));
    move(free.right() - width() - kScreenMargin, free.top() + kScreenMargin);
}

QUrl THelpWindow::Source() const
{
    return browser_->source();
}

void THelpWindow::FocusFindField()
{
    findField_->setFocus(Qt::ShortcutFocusReason);
    findField_->selectAll();
}

bool THelpWindow::FindNext()
{
    return Find(false, false);
}

bool THelpWindow::FindPrevious()
{
    return Find(true, false);
}

void THelpWindow::FindAsTyped()
{
    // Each letter typed widens the match in place rather than moving past it.
    Find(false, true);
}

bool THelpWindow::Find(bool backward, bool fromSelectionStart)
{
    const QString text = findField_->text();
    if (text.isEmpty()) {
        findResult_->clear();
        return false;
    }
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument& document = *browser_->document();
    QTextCursor from = browser_->textCursor();
    if (fromSelectionStart)
        from.setPosition(from.selectionStart());
    QTextCursor found = document.find(text, from, flags);
    if (found.isNull()) {
        QTextCursor edge(&document);
        if (backward)
            edge.movePosition(QTextCursor::End);
        found = document.find(text, edge, flags);
    }
    if (!found.isNull()) {
        browser_->setTextCursor(found);
        browser_->ensureCursorVisible();
    }
    ShowFindResult(!found.isNull());
    return !found.isNull();
}

void THelpWindow::ShowFindResult(bool found)
{
    findResult_->setText(found ? QString() : QStringLiteral("Не найдено"));
}

void THelpWindow::PageChanged()
{
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? kTitle : kTitle + QStringLiteral(": ") + title);
    browser_->setAccessibleDescription(title);
    findResult_->clear();
}

// A modal window blocks every other window but those of its own family: the
// help joins the family of the modal window that would block it.
bool THelpWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked) {
        if (QWindow* modal = ShownModalWindow())
            StandBeside(modal);
    }
    return QWidget::event(event);
}

void THelpWindow::StandBeside(QWindow* owner)
{
    winId();
    QWindow* own = windowHandle();
    if (owner == own || owner == owner_)
        return;
    if (owner_ != nullptr)
        disconnect(owner_, &QWindow::visibleChanged, this, &THelpWindow::OwnerVisibilityChanged);
    owner_ = owner;
    own->setTransientParent(owner);
    // Queued: a modal window that hides is still listed as modal while it
    // says so, and would draw the help straight back.
    if (owner != nullptr)
        connect(owner, &QWindow::visibleChanged, this, &THelpWindow::OwnerVisibilityChanged, Qt::QueuedConnection);
}

// When the window the help stands beside goes, the help stays where it is and
// moves into the family of the next modal window, or back to the caller's.
void THelpWindow::OwnerVisibilityChanged()
{
    if (owner_ != nullptr && owner_->isVisible())
        return;
    if (QWindow* modal = ShownModalWindow())
        StandBeside(modal);
    else if (home_ != nullptr && home_->isVisible())
        StandBeside(home_);
    else
        StandBeside(nullptr);
}
