// What a screen reader is told about one of the program's line edits: its
// label, its value and its text. The text is one run of attributes from its
// first character to its end, so a reader that reads a field run by run hears
// all of it; every query about its text is answered at once.
#pragma once

#include <QAccessibleWidget>

#include "StaticTextAccessible.h"

class QLineEdit;

class TFieldAccessible : public QAccessibleWidget,
                         public TStaticTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TFieldAccessible(QLineEdit* edit);

    using TStaticTextInterface::text;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface: the caret and the selection are the field's.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    // The text as the field shows it: a password's marks, not its characters.
    QString ShownText() const override;
    QRect ShownRect() const override;

private:
    QLineEdit* Edit() const;
};
