/*
 * Shows the tests the help window from outside and presses keys in it. Sections are found by
 * walking the blocks and fragments of a QTextDocument and reading the anchor names in their
 * formats, whether the browser holds the document or ReadPage has parsed it without a window.
 * Anchor names are gathered per fragment, so a name may occur more than once.
 */
#include "HelpTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "help/HelpBrowser.h"
#include "help/HelpPages.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"

QString Shown(const THelpWindow& window)
{
    const QUrl source = window.Source();
    return source.fileName() + QLatin1Char('#') + source.fragment();
}

namespace {

// The first block that holds the anchor, or an invalid one.
QTextBlock BlockOfAnchor(const QTextDocument& document, const QString& anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return block;
        }
    }
    return {};
}

} // namespace

bool AnchorInView(THelpWindow& window, const QString& anchor)
{
    THelpBrowser& browser = window.Browser();
    const QTextBlock block = BlockOfAnchor(*browser.document(), anchor);
    if (!block.isValid())
        return false;
    const qreal top = browser.document()->documentLayout()->blockBoundingRect(block).top();
    const int shownFrom = browser.verticalScrollBar()->value();
    // The scroll value is the document's y at the top of the viewport, so both sides are on one
    // scale. The pixel of slack covers rounding: a block at 812.6 still counts when the bar stands
    // at 813.
    return top >= shownFrom - 1 && top < shownFrom + browser.viewport()->height();
}

QStringList AnchorNames(const QTextDocument& document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            names << fragment.fragment().charFormat().anchorNames();
    }
    return names;
}

std::unique_ptr<QTextDocument> ReadPage(const QString& page)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(HelpPageHtml(page));
    return document;
}

void PressIn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window.activateWindow();
    // A failure here leaves only this function; the caller goes on without the key having been
    // pressed.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
}
