#include "HelpWindow.h"

#include <algorithm>

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "HelpBrowser.h"
#include "HelpCaret.h"
#include "HelpSearch.h"
#include "HelpStyle.h"
#include "HelpTopics.h"
#include "platform/Captions.h"
#include "printing/PrintSystem.h"

namespace {

const QSize kFirstSize(720, 600);
const QString kTitle = QStringLiteral("Справка");
// What either find says when the words are nowhere.
const QString kNotFound = QStringLiteral("Не найдено");
// Room left for the window manager's frame at the screen's edges and between
// the help and the window it stands beside.
constexpr int kScreenMargin = 24;
// Narrower than this the pages' tables no longer read well.
constexpr int kLeastWidth = 380;
// Rows of search results seen at once; more scroll.
constexpr int kResultRows = 6;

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

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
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

QToolButton* THelpWindow::AddButton(const QString& text, const QString& hint, const QKeySequence& key,
                                    const QString& label)
{
    auto* button = new QToolButton(this);
    // Before the shortcut: a button's text sets its shortcut to the text's mnemonic.
    button->setText(label.isEmpty() ? text : label);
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
// find field with its buttons, the search across the pages with its results,
// then the page. Back and forward show their arrows only and the text size
// «A+» and «A−», so that the window still fits beside the wizard on a small
// screen; their names are read out.
void THelpWindow::BuildControls()
{
    contentsButton_ = AddButton(QStringLiteral("Содержание"), QStringLiteral("Список разделов справки"),
                                QKeySequence(Qt::ALT | Qt::Key_Home));
    backButton_ = AddButton(QStringLiteral("Назад"), QStringLiteral("К предыдущей странице"), QKeySequence::Back);
    backButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    backButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    forwardButton_ = AddButton(QStringLiteral("Вперёд"), QStringLiteral("К следующей странице"), QKeySequence::Forward);
    forwardButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forwardButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    largerButton_ = AddButton(QStringLiteral("Крупнее"), QStringLiteral("Увеличить текст"), QKeySequence::ZoomIn,
                              QStringLiteral("A+"));
    smallerButton_ = AddButton(QStringLiteral("Мельче"), QStringLiteral("Уменьшить текст"), QKeySequence::ZoomOut,
                               QStringLiteral("A−"));
    copyButton_ = AddButton(QStringLiteral("Копировать"), QStringLiteral("Копировать выделенный текст (Ctrl+C)"),
                            QKeySequence());
    copyButton_->setEnabled(false);
    printButton_ = AddButton(QStringLiteral("Печать..."), QStringLiteral("Напечатать показанную страницу"),
                             QKeySequence::Print);
    auto* commands = new QHBoxLayout;
    for (QToolButton* command :
         {contentsButton_, backButton_, forwardButton_, largerButton_, smallerButton_, copyButton_, printButton_})
        commands->addWidget(command);
    commands->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    BuildFinding(*layout);
    BuildSearching(*layout);

    browser_ = new THelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setAccessibleName(QStringLiteral("Страница справки"));
    const QPalette& palette = browser_->palette();
    browser_->document()->setDefaultStyleSheet(StyleSheetOnPalette(StyleSheet(), palette.color(QPalette::Base),
                                                                   palette.color(QPalette::Text),
                                                                   palette.color(QPalette::Link)));
    layout->addWidget(browser_, 1);
}

void THelpWindow::BuildFinding(QVBoxLayout& layout)
{
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("FindField"));
    findField_->setAccessibleName(QStringLiteral("Найти на странице"));
    const QString findHint = QStringLiteral("Текст для поиска на странице (Ctrl+F); Enter — следующее совпадение");
    findField_->setToolTip(findHint);
    findField_->setAccessibleDescription(findHint);
    findField_->setClearButtonEnabled(true);
    QLabel* findLabel = BuddyLabel(QStringLiteral("На странице:"), findField_, this);
    findPreviousButton_ = AddButton(QStringLiteral("Предыдущее"), QStringLiteral("Предыдущее совпадение"),
                                    QKeySequence::FindPrevious);
    findPreviousButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    findPreviousButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    findNextButton_ = AddButton(QStringLiteral("Следующее"), QStringLiteral("Следующее совпадение"),
                                QKeySequence::FindNext);
    findNextButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    findNextButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    findResult_ = new QLabel(this);
    findResult_->setAccessibleName(QStringLiteral("Результат поиска"));

    auto* finding = new QHBoxLayout;
    finding->addWidget(findLabel);
    finding->addWidget(findField_, 1);
    finding->addWidget(findPreviousButton_);
    finding->addWidget(findNextButton_);
    finding->addWidget(findResult_);
    layout.addLayout(finding);
}

void THelpWindow::BuildSearching(QVBoxLayout& layout)
{
    searchField_ = new QLineEdit(this);
    searchField_->setObjectName(QStringLiteral("SearchField"));
    searchField_->setAccessibleName(QStringLiteral("Искать во всех разделах"));
    const QString searchHint =
        QStringLiteral("Слова для поиска во всех разделах справки (Ctrl+Shift+F); Enter — список разделов");
    searchField_->setToolTip(searchHint);
    searchField_->setAccessibleDescription(searchHint);
    searchField_->setClearButtonEnabled(true);
    QLabel* searchLabel = BuddyLabel(QStringLiteral("Во всех разделах:"), searchField_, this);
    searchButton_ = AddButton(QStringLiteral("Искать"), QStringLiteral("Найти разделы, в которых есть все эти слова"),
                              QKeySequence());
    searchResult_ = new QLabel(this);
    searchResult_->setAccessibleName(QStringLiteral("Результат поиска во всех разделах"));
    searchResults_ = new QListWidget(this);
    searchResults_->setObjectName(QStringLiteral("SearchResults"));
    searchResults_->setAccessibleName(QStringLiteral("Найденные разделы"));
    searchResults_->setToolTip(QStringLiteral("Enter или двойной щелчок открывает раздел"));
    searchResults_->setMaximumHeight(searchResults_->fontMetrics().height() * (kResultRows + 1));
    searchResults_->hide();

    auto* searching = new QHBoxLayout;
    searching->addWidget(searchLabel);
    searching->addWidget(searchField_, 1);
    searching->addWidget(searchButton_);
    searching->addWidget(searchResult_);
    layout.addLayout(searching);
    layout.addWidget(searchResults_);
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
    connect(searchField_, &QLineEdit::returnPressed, this, &THelpWindow::SearchAllPages);
    connect(searchButton_, &QToolButton::clicked, this, &THelpWindow::SearchAllPages);
    connect(searchResults_, &QListWidget::itemActivated, this, &THelpWindow::OpenSearchResult);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this), &QShortcut::activated, this, [this] {
        searchField_->setFocus(Qt::ShortcutFocusReason);
        searchField_->selectAll();
    });
    connect(printButton_, &QToolButton::clicked, this, &THelpWindow::PrintPage);
    // Esc leaves a search field or the results for the page; on the page it closes the help.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (findField_->hasFocus() || searchField_->hasFocus() || searchResults_->hasFocus())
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

// Beside the caller's window, on the side of the screen with more room, as
// wide as that room allows; where neither side has room enough, at the screen's
// edge on the freer side, covering as little as it can. Later the window stays
// where the student puts it.
void THelpWindow::PlaceForFirstShowing(QWidget* caller)
{
    placed_ = true;
    const QScreen* shown = caller != nullptr ? caller->screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr)
        return;
    const QRect free = shown->availableGeometry().adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin);
    const QRect beside = caller != nullptr ? caller->window()->frameGeometry() : QRect(free.center(), QSize(0, 0));
    const int leftRoom = beside.left() - kScreenMargin - free.left();
    const int rightRoom = free.right() - beside.right() - kScreenMargin;
    const bool onTheRight = rightRoom >= leftRoom;
    const int room = std::max(leftRoom, rightRoom);
    const int width = std::min(std::clamp(room, kLeastWidth, kFirstSize.width()), free.width());
    const int height = std::min(kFirstSize.height(), free.height());
    const int x = onTheRight ? beside.right() + 1 + kScreenMargin : beside.left() - kScreenMargin - width;
    const int y = beside.isEmpty() ? free.top() : beside.top();
    resize(width, height);
    move(std::clamp(x, free.left(), free.right() + 1 - width), std::clamp(y, free.top(), free.bottom() + 1 - height));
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
        QTextCursor none = browser_->textCursor();
        none.clearSelection();
        browser_->setTextCursor(none);
        return false;
    }
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument& document = *browser_->document();
    QTextCursor from = browser_->textCursor();
    if (fromSelectionStart)
        from.setPosition(from.selectionStart());
    const QRegularExpression pattern = FindPattern(text);
    QTextCursor found = document.find(pattern, from, flags);
    if (found.isNull()) {
        QTextCursor edge(&document);
        if (backward)
            edge.movePosition(QTextCursor::End);
        found = document.find(pattern, edge, flags);
    }
    if (!found.isNull()) {
        browser_->setTextCursor(found);
        browser_->ensureCursorVisible();
    } else {
        // The last match no longer matches what is typed: it loses its
        // highlight, and the search goes on from where it stood.
        QTextCursor stay = browser_->textCursor();
        stay.setPosition(stay.selectionStart());
        browser_->setTextCursor(stay);
    }
    ShowFindResult(!found.isNull());
    return !found.isNull();
}

void THelpWindow::ShowFindResult(bool found)
{
    findResult_->setText(found ? QString() : kNotFound);
}

void THelpWindow::SearchAllPages()
{
    const QList<THelpSection> found = FindInAllPages(searchField_->text());
    searchResults_->clear();
    for (const THelpSection& section : found) {
        const QString text = section.title == section.pageTitle
                                 ? section.title
                                 : section.pageTitle + QStringLiteral(" — ") + section.title;
        auto* item = new QListWidgetItem(text, searchResults_);
        item->setData(Qt::UserRole, section.Url());
    }
    searchResults_->setVisible(!found.isEmpty());
    if (searchField_->text().trimmed().isEmpty())
        searchResult_->clear();
    else if (found.isEmpty())
        searchResult_->setText(kNotFound);
    else
        searchResult_->setText(QStringLiteral("Разделов: %1").arg(found.size()));
    if (!found.isEmpty())
        searchResults_->setCurrentRow(0);
}

void THelpWindow::OpenSearchResult(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    const QUrl url = item->data(Qt::UserRole).toUrl();
    browser_->setSource(url);
    browser_->scrollToAnchor(url.fragment());
    // The first word, highlighted from the section's heading on.
    const QStringList words = searchField_->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    findField_->setText(words.first());
    PutCaretAtAnchor(*browser_, url.fragment());
    Find(false, false);
}

void THelpWindow::PrintPage()
{
    QString whyNot;
    IPrintSystem* printing = PrintSystem(whyNot);
    if (printing == nullptr) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Страница не может быть напечатана.\n") + whyNot);
        return;
    }
    const std::shared_ptr<QPrinter> printer = printing->NewPrinter(windowTitle());
    const bool chosen = askPrinter_ ? askPrinter_(this, *printer)
                                    : printing->AskPrinter(this, *printer, QStringLiteral("Печать справки"));
    if (chosen)
        browser_->document()->print(printer.get());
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
