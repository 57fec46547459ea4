/*
 * Answers a screen reader's questions about a QTextEdit from its live document, using text cursor
 * positions as offsets. PlainText flattens the document, and the count, the clamping and the text
 * queries all measure against that one string, so they agree on what an offset means. Queries by
 * boundary go through a TTextQueries built for each call, which asks ScreenLine where the wrapped
 * lines fall. The selection and caret calls work on the edit's own text cursor, so nothing is
 * cached here.
 */
#include "DocumentAccessible.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

#include "TextQueries.h"

TDocumentAccessible::TDocumentAccessible(QTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QTextEdit* TDocumentAccessible::Edit() const
{
    return static_cast<QTextEdit*>(widget());
}

QString TDocumentAccessible::PlainText() const
{
    QString text = Edit()->document()->toRawText();
    // The document's last paragraph end is no position of the caret.
    if (!text.isEmpty() && text.back() == QChar::ParagraphSeparator)
        text.chop(1);
    // This and the replacements below put one character in place of one, so that an offset in the
    // result still matches the caret's position in the document.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ObjectReplacementCharacter, u' ');
    // A table's frame and cell marks: each cell reads as a line of its own.
    text.replace(QChar(0xfdd0), u'\n');
    text.replace(QChar(0xfdd1), u'\n');
    return text;
}

TTextRange TDocumentAccessible::ScreenLine(int offset) const
{
    const QTextBlock block = Edit()->document()->findBlock(offset);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    // The range of -1 makes TTextQueries fall back to the whole paragraph; a block that has not
    // been laid out yet has no lines.
    if (layout == nullptr || layout->lineCount() == 0)
        return {-1, -1};
    // The layout counts from the start of its block, so the block's position is taken off here and
    // added back below.
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    if (!line.isValid())
        return {-1, -1};
    const int start = block.position() + line.textStart();
    // The paragraph's last line takes its line break along.
    const bool last = line.lineNumber() == layout->lineCount() - 1;
    // For a block at 20 of length 15, wrapped after 9 characters, offset 25 gives 20 to 29 and
    // offset 31 gives 29 to 35, the break at 34 included.
    const int end = last ? block.position() + block.length() : start + line.textLength();
    // A block's length counts its closing separator, which PlainText does not hold at the
    // document's end, so the end is capped.
    return {start, std::min(end, characterCount())};
}

TTextQueries TDocumentAccessible::Queries() const
{
    // The line finder holds this, so the returned object must not outlive the interface; the
    // callers use it up within one call.
    return TTextQueries(PlainText(), [this](int offset) { return ScreenLine(offset); });
}

int TDocumentAccessible::Clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

QString TDocumentAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return PlainText();
    return QAccessibleWidget::text(t);
}

QAccessible::State TDocumentAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* TDocumentAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast to the exact base matters: with several bases the text interface has an address of
    // its own, and a void pointer cannot be adjusted later.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TDocumentAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Edit()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int TDocumentAccessible::selectionCount() const
{
    return Edit()->textCursor().hasSelection() ? 1 : 0;
}

void TDocumentAccessible::addSelection(int startOffset, int endOffset)
{
    // The edit has a single selection, so adding one replaces the present one.
    setSelection(0, startOffset, endOffset);
}

void TDocumentAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor gives a copy, so the change takes effect only through setTextCursor. Clearing
    // moves the anchor to the caret, which stays where it is.
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
}

void TDocumentAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(Clamped(startOffset));
    // The first call puts anchor and caret together and this one moves the caret alone, so the
    // caret ends at endOffset: 3 and 8 select 3 to 8 with the caret at 8.
    cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
    Edit()->setTextCursor(cursor);
}

int TDocumentAccessible::cursorPosition() const
{
    return Edit()->textCursor().position();
}

void TDocumentAccessible::setCursorPosition(int position)
{
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(Clamped(position));
    Edit()->setTextCursor(cursor);
}

QString TDocumentAccessible::text(int startOffset, int endOffset) const
{
    const int start = Clamped(startOffset);
    // An end of -1 stands for the end of the text and must be caught before clamping, which would
    // make it 0.
    const int end = endOffset == -1 ? characterCount() : Clamped(endOffset);
    return start < end ? PlainText().mid(start, end - start) : QString();
}

QString TDocumentAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const
{
    return Queries().Before(offset, boundaryType, startOffset, endOffset);
}

QString TDocumentAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    return Queries().After(offset, boundaryType, startOffset, endOffset);
}

QString TDocumentAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    return Queries().At(offset, boundaryType, startOffset, endOffset);
}

int TDocumentAccessible::characterCount() const
{
    // Flattens the whole document on each call, and so does every use of Clamped.
    return static_cast<int>(PlainText().size());
}

QRect TDocumentAccessible::characterRect(int offset) const
{
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(Clamped(offset));
    // This is the caret's rectangle at the offset, not the character's full width, and it is in
    // viewport coordinates, hence the viewport's mapping to the screen.
    const QRect local = Edit()->cursorRect(cursor);
    return QRect(Edit()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TDocumentAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = Edit()->viewport()->mapFromGlobal(point);
    // Points over the frame or the scroll bars lie outside the viewport and give -1.
    if (!Edit()->viewport()->rect().contains(local))
        return -1;
    return Edit()->cursorForPosition(local).position();
}

void TDocumentAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Scrolling goes by the caret, so the substring becomes the selection and its end is what is
    // brought into view.
    setSelection(0, startIndex, endIndex);
    Edit()->ensureCursorVisible();
}

// The page is read for its words: one run over all of it.
QString TDocumentAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
