// A text a screen reader can read but not change, given by the control that
// shows it: one run of attributes over all of it, every query at every offset
// answered at once. The line edits build on it; the lists use it for their
// choice, which is how a screen reader reads a closed list's value.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class TStaticTextInterface : public QAccessibleTextInterface {
public:
    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // The text as the control shows it, and where on the screen it stands.
    virtual QString ShownText() const = 0;
    virtual QRect ShownRect() const = 0;
    int Clamped(int offset) const;
};
