/*
 * Answers accessibility calls for a QLineEdit, replacing the static text interface's inert caret
 * and selection with the field's own and adding editing. The inherited text queries call back to
 * ShownText, so a field whose echo mode is not Normal gives out its display text and never the
 * characters behind it. Edits by offset all end in replaceText, which refuses read-only fields and
 * those with hidden text. Offsets from outside are clamped to the shown text before they reach the
 * field.
 */
#include "FieldAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>


TFieldAccessible::TFieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* TFieldAccessible::Edit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString TFieldAccessible::ShownText() const
{
    return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText();
}

QRect TFieldAccessible::ShownRect() const
{
    return rect();
}

QString TFieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return ShownText();
    return QAccessibleWidget::text(t);
}

void TFieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Works in any echo mode, unlike replaceText, as the whole value is replaced and no offset is
    // used.
    if (!Edit()->isReadOnly())
        Edit()->setText(text);
}

QAccessible::State TFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    state.multiLine = false;
    return state;
}

void* TFieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Each interface is a separate base with its own address, so each is cast to exactly before it
    // becomes a void pointer.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int TFieldAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void TFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void TFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = Clamped(startOffset);
    const int end = Clamped(endOffset);
    // The field takes a start and a length, and a negative length selects backwards: 8 and 3
    // become start 8 with length -5, which selects 3 to 8 and leaves the caret at 3.
    Edit()->setSelection(start, end - start);
}

int TFieldAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TFieldAccessible::setCursorPosition(int position)
{
    Edit()->setCursorPosition(Clamped(position));
}

// Measured from the text cursor, which the field keeps in view: the field's
// scrolling is then accounted for without reaching into it.
QRect TFieldAccessible::characterRect(int offset) const
{
    const QString shown = ShownText();
    const int at = Clamped(offset);
    const QFontMetrics metrics(Edit()->font());
    const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The centre of the reported rectangle is taken as the caret's x, because the rectangle can be
    // wider than the caret.
    const int cursorX = cursor.center().x();
    // The distance between two offsets is the difference of the widths of the text before them.
    // With the caret at 5 and x 60, and characters 8 pixels wide, offset 2 gives 60 + 16 - 40 =
    // 36.
    const int x = cursorX + metrics.horizontalAdvance(shown.left(at))
                  - metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    // At the end of the text there is no character to measure, and at() would be out of range.
    const int width = at < shown.size() ? metrics.horizontalAdvance(shown.at(at)) : 0;
    const QRect local(x, cursor.top(), width, cursor.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int TFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = Edit()->mapFromGlobal(point);
    if (!Edit()->rect().contains(local))
        return -1;
    return Edit()->cursorPositionAt(local);
}

void TFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The field scrolls to keep the caret in view, so the end is brought in first and then the
    // start, which wins when both do not fit. The caret stays at startIndex.
    Edit()->setCursorPosition(Clamped(endIndex));
    Edit()->setCursorPosition(Clamped(startIndex));
}

void TFieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TFieldAccessible::insertText(int offset, const QString& text)
{
    // An empty range replaces nothing, so the text is inserted before offset.
    replaceText(offset, offset, text);
}

void TFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (Edit()->isReadOnly() || Edit()->echoMode() != QLineEdit::Normal)
        return;
    const int start = Clamped(startOffset);
    // An end before the start becomes an empty range at the start, so the length is never
    // negative.
    const int end = std::max(start, Clamped(endOffset));
    QString value = Edit()->text();
    // In "abcdef", replacing 2 to 4 with "X" gives "abXef". The value is then set as a whole,
    // which leaves the caret at its end.
    value.replace(start, end - start, text);
    Edit()->setText(value);
}
