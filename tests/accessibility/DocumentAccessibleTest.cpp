// The help's page as a screen reader reads it: a read-only text with a caret,
// line by line, with the caret put on a section's heading.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "accessibility/AccessibleFactory.h"
#include "help/HelpBrowser.h"
#include "help/HelpCaret.h"

namespace {

// Each test gets a fresh page with a heading, a paragraph, a section heading with the anchor nx,
// and a formula. The accessibility support is installed once, before the first query for an
// interface.
class DocumentAccessibleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallAccessibility(); }

    void SetUp() override
    {
        page_.resize(400, 300);
        page_.setHtml(QStringLiteral("<h1>Справка</h1><p>Первый абзац.</p>"
                                     "<h2><a name=\"nx\">2. Число ИС по оси X</a></h2><p>Nx = [(Lx - 2*X1 - lx)/tx] + 1</p>"));
        page_.show();
        // A failed wait ends the test here, before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page_));
    }

    // QAccessible owns the interface it returns, so nothing here deletes it.
    QAccessibleInterface& Iface() { return *QAccessible::queryAccessibleInterface(&page_); }
    QAccessibleTextInterface& Text() { return *Iface().textInterface(); }

    THelpBrowser page_;
};

TEST_F(DocumentAccessibleTest, IsAReadOnlyTextWithAKeyboardCaret)
{
    EXPECT_EQ(Iface().role(), QAccessible::EditableText) << "a text, not a label";
    EXPECT_TRUE(Iface().state().readOnly);
    EXPECT_TRUE(Iface().state().multiLine);
    EXPECT_TRUE(page_.textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(page_.textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
}

TEST_F(DocumentAccessibleTest, ReadsLineByLineFromTheCaret)
{
    int start = 0;
    int end = 0;
    EXPECT_EQ(Text().textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("Справка\n"));
    EXPECT_EQ(Text().textAfterOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("Первый абзац.\n"));
    const int count = Text().characterCount();
    // The offset just behind the last character still belongs to the last line, which has no line
    // feed of its own.
    EXPECT_EQ(Text().textAtOffset(count, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("Nx = [(Lx - 2*X1 - lx)/tx] + 1"));
    EXPECT_EQ(end, count);
    // One step further is outside the text and must give an empty answer.
    EXPECT_EQ(Text().textAtOffset(count + 1, QAccessible::WordBoundary, &start, &end), QString());
    int runStart = -1;
    int runEnd = -1;
    // Heading and paragraphs look different, yet a query at offset 5 must report one run over the
    // whole text.
    Text().attributes(5, &runStart, &runEnd);
    EXPECT_EQ(runStart, 0);
    EXPECT_EQ(runEnd, count);
}

TEST_F(DocumentAccessibleTest, EachTableCellIsALine)
{
    page_.setHtml(QStringLiteral("<table><tr><td>Nx</td><td>Ny</td></tr></table>"));
    // An end of -1 asks for everything up to the end of the text.
    const QString text = Text().text(0, -1);
    EXPECT_FALSE(text.contains(QChar(0xfdd0)) || text.contains(QChar(0xfdd1))) << "no frame marks read aloud";
    EXPECT_TRUE(text.contains(QStringLiteral("Nx\n"))) << text.toStdString();
    // QTextDocument also counts the closing paragraph separator, hence the 1 taken off. Dropping
    // the frame marks instead of replacing them would shift the offsets and fail here.
    EXPECT_EQ(text.size(), page_.document()->characterCount() - 1) << "offsets stay the caret's";
}

TEST_F(DocumentAccessibleTest, TheCaretIsPutOnTheSectionsHeading)
{
    PutCaretAtAnchor(page_, QStringLiteral("nx"));
    int start = 0;
    int end = 0;
    // The line is looked up from the caret's own position, so this checks where the caret landed
    // without fixing a number.
    EXPECT_EQ(Text().textAtOffset(Text().cursorPosition(), QAccessible::LineBoundary, &start, &end),
              QStringLiteral("2. Число ИС по оси X\n"));
    // The caret stands on the section heading from the call above; an empty name must bring it
    // back to the start.
    PutCaretAtAnchor(page_, QString());
    EXPECT_EQ(Text().cursorPosition(), 0);
}

} // namespace
