// The help window itself: one window, brought to the front at the topic asked
// for; back and forward, find in page, text size, copy, names for a screen
// reader; and usable beside the modal wizard.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <set>

#include "wizard/Enter2.h"
#include "wizard/EnterDlgForm.h"
#include "platform/FakePlatform.h"
#include "help/HelpBrowser.h"
#include "help/HelpSearch.h"
#include "HelpTestSupport.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "platform/QtPlatform.h"

namespace {

// Gives each test its own viewer and a second top-level window, `other`, which acts as the window
// that asks for help and can take the activation away from it.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt would otherwise quit the application when the last window closes, and these tests
        // close windows and still need events afterwards.
        QApplication::setQuitOnLastWindowClosed(false);
        other.setWindowTitle(QStringLiteral("другое окно"));
        other.resize(300, 200);
        other.show();
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    }

    THelpWindow& Window() { return help.Window(); }
    // Looks a button up by its accessible name, so the tests depend on the names a screen reader
    // speaks. A name that is not found is recorded as a failure and gives null.
    QToolButton* Button(const QString& name)
    {
        for (QToolButton* button : help.Window().findChildren<QToolButton*>()) {
            if (button->accessibleName() == name)
                return button;
        }
        ADD_FAILURE() << "no button " << name.toStdString();
        return nullptr;
    }

    QtHelpViewer help;
    QWidget other;
};

TEST_F(HelpWindowTest, OneWindowComesToTheFrontAtEachTopicAskedFor)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kWeights));
    // Kept to compare addresses: the second topic has to reuse this window, not replace it.
    THelpWindow* first = &Window();
    EXPECT_EQ(Shown(*first), "weights.html#weights");

    other.activateWindow();
    // The help must really have lost the front first, or the later wait for its activation would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kFormulas));

    EXPECT_EQ(&Window(), first);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(Shown(Window()), "formulas.html#formulas");
    // An unchanged address does not rule out a second window beside the first, so they are
    // counted; topLevelWidgets() lists hidden ones too.
    int helpWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<THelpWindow*>(window) != nullptr ? 1 : 0;
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(HelpWindowTest, ATopicFarDownItsPageIsScrolledIntoView)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kClosingPage));
    EXPECT_EQ(Shown(Window()), "guide.html#page6");
    // A section can also be in view on a page that never moved; a value above 0 shows that this
    // one was scrolled.
    EXPECT_GT(Window().Browser().verticalScrollBar()->value(), 0);
    EXPECT_TRUE(AnchorInView(Window(), QStringLiteral("page6")));
}

TEST_F(HelpWindowTest, ClosedAndAskedAgainItOpensAgain)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kSchemes));
    Window().close();
    ASSERT_FALSE(Window().isVisible());
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kVariants));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Shown(Window()), "variants.html#variants");
}

TEST_F(HelpWindowTest, TopicsOpenWhetherOrNotTheHelpFileExists)
{
    // The path leads nowhere on purpose: it is kept and given back whole, while the topic still
    // opens from the built-in pages and no message box comes up.
    help.SetHelpFile(QStringLiteral("/nonexistent/orvelt.hlp>second"));
    help.ShowTopic(nullptr, QString::fromLatin1(HelpTopic::kSchemes));
    EXPECT_EQ(Shown(Window()), "schemes.html#schemes");
    EXPECT_EQ(help.HelpFile(), "/nonexistent/orvelt.hlp>second");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HelpWindowTest, BackForwardAndContents)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kWeights));
    QToolButton* back = Button(QStringLiteral("Назад"));
    QToolButton* forward = Button(QStringLiteral("Вперёд"));
    ASSERT_TRUE(back && forward);
    // Opening the first topic must not leave an earlier step to go back to.
    EXPECT_FALSE(back->isEnabled());

    Button(QStringLiteral("Содержание"))->click();
    EXPECT_EQ(Window().Source().fileName(), ContentsUrl().fileName());
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(Shown(Window()), "weights.html#weights");
    EXPECT_TRUE(forward->isEnabled());
    // A button's key presses it a moment later, as a click would look.
    PressIn(Window(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window().Source().fileName() == ContentsUrl().fileName(); }));
    PressIn(Window(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window().Source().fileName() == "weights.html"; }));
}

TEST_F(HelpWindowTest, CtrlFFindsOnThePageAndGoesRoundAtTheEnd)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kFormulas));
    PressIn(Window(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), &Window().FindField());
    // Typing alone has to search: the selection is checked before FindNext() is ever called.
    QTest::keyClicks(&Window().FindField(), QStringLiteral("Nx"));
    const int first = Window().Browser().textCursor().selectionStart();
    EXPECT_EQ(Window().Browser().textCursor().selectedText(), "Nx");

    int found = 0;
    int position = first;
    // Steps on until the selection is back where it began, which shows that the search goes round.
    // The step that returns is counted as well, so three matches give 3, and 1 would mean a single
    // match found again.
    do {
        ASSERT_TRUE(Window().FindNext());
        position = Window().Browser().textCursor().selectionStart();
        // Turns a search that never returns to its first match into a failure instead of an
        // endless loop.
        ASSERT_LT(++found, 1000);
    } while (position != first);
    EXPECT_GT(found, 1) << "the page names Nx more than once";
    ASSERT_TRUE(Window().FindPrevious());
    EXPECT_GT(Window().Browser().textCursor().selectionStart(), first) << "back from the first match: the last";

    // Starts from any label, as an empty name matches all of them, so that the pointer is set even
    // before the loop picks the right one by its accessible name.
    const auto* result = Window().findChild<QLabel*>(QString());
    for (QLabel* label : Window().findChildren<QLabel*>()) {
        if (label->accessibleName() == "Результат поиска")
            result = label;
    }
    // Going round the page in either direction counts as found and leaves no message.
    EXPECT_TRUE(result->text().isEmpty());
    Window().FindField().setText(QStringLiteral("qqq-nowhere"));
    EXPECT_FALSE(Window().FindNext());
    EXPECT_FALSE(result->text().isEmpty()) << "the window says that nothing was found";
}

TEST_F(HelpWindowTest, TextGrowsAndShrinksWithinLimits)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kFormulas));
    const qreal start = Window().Browser().font().pointSizeF();
    // Reads the font anew at each call, so the waits below see the change when it comes.
    auto size = [this] { return Window().Browser().font().pointSizeF(); };
    PressIn(Window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return size() > start; }));
    PressIn(Window(), Qt::Key_Minus, Qt::ControlModifier);
    // Compared exactly: one step down has to undo one step up with no rounding left over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return size() == start; }));
    PressIn(Window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return size() < start; }));
    // Calls the browser directly, so there is nothing to wait for. Without a lower limit, repeated
    // steps could bring the size to zero or below.
    for (int i = 0; i < 20; ++i)
        Window().Browser().Smaller();
    EXPECT_GT(Window().Browser().font().pointSizeF(), 0);
    Window().Browser().NormalSize();
    EXPECT_EQ(Window().Browser().font().pointSizeF(), start);
}

TEST_F(HelpWindowTest, CopyPutsTheSelectedTextOnTheClipboard)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kFormulas));
    QToolButton* copy = Button(QStringLiteral("Копировать"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    // Text left on the clipboard earlier must not be able to satisfy the check at the end.
    QApplication::clipboard()->clear();
    Window().FindField().setText(QStringLiteral("Nx"));
    ASSERT_TRUE(Window().FindNext());
    EXPECT_TRUE(copy->isEnabled());
    copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Nx");
}

TEST_F(HelpWindowTest, EveryControlHasANameAndEveryButtonAHint)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kFormulas));
    for (QWidget* control : Window().findChildren<QWidget*>()) {
        // Keeps to what the user can reach: controls that take the focus, are not hidden and sit
        // directly in the window. Inner parts of a composite widget, such as a scroll area's
        // viewport, have another parent and are skipped.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&Window()) || control->parentWidget() != &Window())
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        if (qobject_cast<QAbstractButton*>(control) != nullptr) {
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->accessibleName().toStdString();
        }
    }
}

// The wizard runs modally, as "Начать..." runs it; meanwhile keys typed into
// the help window must reach its find field. Returns what the field holds.
QString TypeIntoHelpWhileTheWizardRuns(QtHelpViewer& help, QWidget& mainWindow, bool openFromWizard)
{
    FakePlatform fake;
    // Only the help is real here, the other services are fakes; so the wizard's help button opens
    // the very window under test.
    Platform platform{fake.boxes, fake.clipboard, fake.programs, help, fake.files, fake.windows};
    TEnterDlg dialog(platform, &mainWindow);
    dialog.setProperty("lr1ExpectedModal", true);
    QString typed;
    // Execute() does not return until the dialog closes, so the steps are queued beforehand and
    // run inside its event loop. The captured locals outlive that loop, which makes capturing by
    // reference possible.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        if (openFromWizard) {
            // One page on, Button3 opens the help; the test that passes true then expects the
            // schemes topic.
            dialog.Form().NextBtn->click();
            dialog.Form().Button3->click();
        }
        // The student clicks into the help window, then types.
        help.Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&help] { return QApplication::activeWindow() == &help.Window(); }));
        // The keys go to the native window, where Qt holds back input that a modal dialog blocks.
        // Sent straight to the field widget they would arrive even if the wizard had locked the
        // help window, and the test would show nothing.
        QWindow* window = help.Window().windowHandle();
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        for (const char key : {'N', 'x'})
            QTest::keyClick(window, key);
        typed = help.Window().FindField().text();
        // Has to be reached whatever happened above, since it ends Execute(). That is why the
        // checks in this lambda are EXPECT: a failed ASSERT would return early and leave the
        // wizard running.
        dialog.done(TEnterDlg::ModalResultCancel);
    });
    dialog.Execute();
    return typed;
}

TEST_F(HelpWindowTest, OpenedFromTheModalWizardItTakesTyping)
{
    EXPECT_EQ(TypeIntoHelpWhileTheWizardRuns(help, other, true), "Nx");
    EXPECT_EQ(Shown(Window()), "schemes.html#schemes");
}

TEST_F(HelpWindowTest, OpenBeforeTheWizardRunsItStaysUsableBesideIt)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kIntroPage));
    EXPECT_EQ(TypeIntoHelpWhileTheWizardRuns(help, other, false), "Nx");
    // Opened from `other`, the help has to belong to it again; the change is waited for because it
    // may come only after Execute() has returned.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window().Owner() == other.windowHandle(); }))
        << "back beside its window once the wizard has closed";
}

} // namespace

namespace {

// Typing on past the last match leaves no match highlighted.
TEST_F(HelpWindowTest, AMatchLostWhileTypingLosesItsHighlight)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kFormulas));
    PressIn(Window(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(&Window().FindField(), QStringLiteral("Nx"));
    ASSERT_TRUE(Window().Browser().textCursor().hasSelection());
    QTest::keyClicks(&Window().FindField(), QStringLiteral("qqq"));
    EXPECT_FALSE(Window().Browser().textCursor().hasSelection());
    // Three presses take away the three letters of "qqq", so that the field reads "Nx" again.
    QTest::keyClick(&Window().FindField(), Qt::Key_Backspace);
    QTest::keyClick(&Window().FindField(), Qt::Key_Backspace);
    QTest::keyClick(&Window().FindField(), Qt::Key_Backspace);
    EXPECT_EQ(Window().Browser().textCursor().selectedText(), "Nx") << "found again where it stood";
    Window().FindField().clear();
    // Now the field is emptied by a key and not by clear(): the highlight of "N" must go with its
    // last letter.
    QTest::keyClicks(&Window().FindField(), QStringLiteral("N"));
    QTest::keyClick(&Window().FindField(), Qt::Key_Backspace);
    EXPECT_FALSE(Window().Browser().textCursor().hasSelection()) << "nothing sought, nothing highlighted";
}

// A set makes the order of the results and several sections on one page irrelevant: only which
// pages occur is compared.
struct TSearchCase {
    const char* words;
    std::set<std::string> pages; // the pages the listed sections lie on
};

TEST_F(HelpWindowTest, SearchAcrossThePagesListsTheSectionsHoldingTheWords)
{
    // The capitals show that case does not matter, and the last case that every word has to be
    // found: "уголков" alone gives formulas.html, with an unknown word added it gives nothing. The
    // lists follow the texts of the help and have to be updated when a page gains or loses such a
    // word.
    const TSearchCase cases[] = {
        {"уголков", {"formulas.html"}},
        {"СПРАВОЧНИК", {"catalogue.html", "guide.html", "index.html", "report.html", "window.html"}},
        {"корпус уголков", {"formulas.html"}},
        {"уголков зюзюка", {}},
    };
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kFormulas));
    for (const TSearchCase& c : cases) {
        Window().SearchField().setText(QString::fromUtf8(c.words));
        QTest::keyClick(&Window().SearchField(), Qt::Key_Return);
        QListWidget& results = Window().SearchResults();
        std::set<std::string> pages;
        // Each row carries the address of its section under Qt::UserRole; the set keeps just the
        // file name.
        for (int row = 0; row < results.count(); ++row)
            pages.insert(results.item(row)->data(Qt::UserRole).toUrl().fileName().toStdString());
        EXPECT_EQ(pages, c.pages) << c.words;
        // The list may be seen only while it has rows, so the last case also checks that it is
        // hidden again after the earlier hits.
        EXPECT_EQ(results.isVisible(), !c.pages.empty()) << c.words;
    }
}

TEST(HelpSearch, EAndYoFindTheSameSections)
{
    const QList<THelpSection> typed = FindInAllPages(QStringLiteral("объем блока"));
    const QList<THelpSection> written = FindInAllPages(QStringLiteral("Объём блока"));
    ASSERT_FALSE(written.isEmpty());
    // Fatal, because the loop indexes both lists with one counter.
    ASSERT_EQ(typed.size(), written.size());
    for (qsizetype i = 0; i < typed.size(); ++i)
        EXPECT_EQ(typed[i].Url(), written[i].Url());
    // Blanks alone are no words and must not match every section.
    EXPECT_TRUE(FindInAllPages(QStringLiteral("  ")).isEmpty());
}

TEST_F(HelpWindowTest, AFoundSectionOpensWithTheWordHighlighted)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kIntroPage));
    Window().SearchField().setText(QStringLiteral("уголков"));
    QTest::keyClick(&Window().SearchField(), Qt::Key_Return);
    QListWidget& results = Window().SearchResults();
    // Just one section in the whole help holds this word; using it in another section would change
    // the count and break this test.
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(results.item(0)->text(), QStringLiteral("Формулы расчёта — 8. Масса блока (столбец «m, кг»)"));
    results.setFocus();
    QTest::keyClick(&results, Qt::Key_Return);
    EXPECT_EQ(Shown(Window()), "formulas.html#mass");
    EXPECT_EQ(Window().Browser().textCursor().selectedText(), QStringLiteral("уголков"));
}

// Typed with «е», the word is found on its page as written there, with «ё».
TEST_F(HelpWindowTest, AFoundSectionHighlightsAWordTypedWithE)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kIntroPage));
    Window().SearchField().setText(QStringLiteral("объем блока"));
    QTest::keyClick(&Window().SearchField(), Qt::Key_Return);
    QListWidget& results = Window().SearchResults();
    ASSERT_GT(results.count(), 0);
    results.setFocus();
    QTest::keyClick(&results, Qt::Key_Return);
    // Of the two words typed, the first is the one selected. Lower case is compared because the
    // page may write it with a capital.
    EXPECT_EQ(Window().Browser().textCursor().selectedText().toLower(), QStringLiteral("объём"));
}

TEST_F(HelpWindowTest, PrintSendsTheShownPageToThePrinterChosen)
{
    help.ShowTopic(&other, QString::fromLatin1(HelpTopic::kWeights));
    const QString pdf = QDir::temp().filePath(QStringLiteral("help-print-test.pdf"));
    // A file left by an earlier run could pass for the one printed now.
    QFile::remove(pdf);
    bool asked = false;
    // Takes the place of the print dialog: it sets up the printer, and its result says whether to
    // go on. Output to a PDF file needs no printer on the machine.
    Window().SetPrinterDialog([&](QWidget*, QPrinter& printer) {
        asked = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    Button(QStringLiteral("Печать..."))->click();
    EXPECT_TRUE(asked);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // PDF files begin with these four bytes; the size check after it rules out a file with hardly
    // any content.
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_GT(file.size(), 1000);
    file.close();
    QFile::remove(pdf);

    // Refuses but still names the output file, so that printing in spite of the refusal would
    // leave a file to be noticed.
    Window().SetPrinterDialog([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    Button(QStringLiteral("Печать..."))->click();
    EXPECT_FALSE(QFile::exists(pdf)) << "cancelled: nothing printed";
}

} // namespace
