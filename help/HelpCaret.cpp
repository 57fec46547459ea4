/*
 * Scans the page's current document for an anchor and moves the caret to it, so the page must be
 * loaded first.
 */
#include "HelpCaret.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

int AnchorPosition(const QTextDocument& document, const QString& anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            // One fragment may carry several names; the block's start is returned, not the
            // fragment's.
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block.position();
        }
    }
    return 0;
}

} // namespace

void PutCaretAtAnchor(QTextEdit& page, const QString& anchor)
{
    QTextCursor cursor(page.document());
    cursor.setPosition(anchor.isEmpty() ? 0 : AnchorPosition(*page.document(), anchor));
    page.setTextCursor(cursor);
}
