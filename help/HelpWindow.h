// The program's help window: the pages of the built-in help with their
// contents, back and forward, find in page, larger and smaller text and copy.
// It is not modal and stays usable beside whichever window asked for it, the
// modal wizard included.
#pragma once

#include <QPointer>

#include <functional>
#include <QUrl>
#include <QWidget>
#include <QWindow>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QToolButton;
class QVBoxLayout;

class THelpBrowser;

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the page at its anchor and brings the window to the front, beside
    // the window of `caller` (none: beside no window in particular).
    void ShowPage(const QUrl& url, QWidget* caller);

    THelpBrowser& Browser() { return *browser_; }
    QLineEdit& FindField() { return *findField_; }
    // The page shown, with the anchor it was opened at.
    QUrl Source() const;
    // The window that the help stands beside: a modal window blocks all
    // others but its own family, so the help joins that family.
    QWindow* Owner() const { return owner_; }

    // Find in page, from the present selection on; at the end it goes round.
    // False when the text is nowhere on the page.
    bool FindNext();
    bool FindPrevious();

    // Search across all pages: the list of the sections holding the words.
    QLineEdit& SearchField() { return *searchField_; }
    QListWidget& SearchResults() { return *searchResults_; }
    void SearchAllPages();
    // Opens a listed section with the first of the words found on it.
    void OpenSearchResult(QListWidgetItem* item);

    // «Печать...»: the shown page to the printer the dialog asks for. The
    // dialog is the system's unless a test puts its own in its place; it
    // returns false when the student cancels.
    using TAskPrinter = std::function<bool(QWidget* parent, QPrinter& printer)>;
    void SetPrinterDialog(TAskPrinter ask) { askPrinter_ = std::move(ask); }
    void PrintPage();

protected:
    bool event(QEvent* event) override;

private:
    void BuildControls();
    void ConnectControls();
    // text: the button's name; label: what it shows when that is shorter.
    QToolButton* AddButton(const QString& text, const QString& hint, const QKeySequence& key,
                           const QString& label = {});
    void FocusFindField();
    void BuildFinding(QVBoxLayout& layout);
    void BuildSearching(QVBoxLayout& layout);
    bool Find(bool backward, bool fromSelectionStart);
    void FindAsTyped();
    void ShowFindResult(bool found);
    void PageChanged();
    void PlaceForFirstShowing(QWidget* caller);
    void StandBeside(QWindow* owner);
    void OwnerVisibilityChanged();

    THelpBrowser* browser_ = nullptr;
    QToolButton* contentsButton_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QToolButton* forwardButton_ = nullptr;
    QToolButton* largerButton_ = nullptr;
    QToolButton* smallerButton_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QLineEdit* findField_ = nullptr;
    QToolButton* findNextButton_ = nullptr;
    QToolButton* findPreviousButton_ = nullptr;
    QLabel* findResult_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QToolButton* searchButton_ = nullptr;
    QLabel* searchResult_ = nullptr;
    QListWidget* searchResults_ = nullptr;
    TAskPrinter askPrinter_;
    // The main window of the window that asked last, and the window the help
    // stands beside now.
    QPointer<QWindow> home_;
    QPointer<QWindow> owner_;
    bool placed_ = false;
};
