// What a screen reader is told about a read-only rich-text page with a
// keyboard caret (the help's page): a text to be read line by line, with the
// caret where the keys move it, not a label read in one piece.
#pragma once

#include <QAccessibleWidget>

class QTextEdit;
struct TTextRange;
class TTextQueries;

class TDocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TDocumentAccessible(QTextEdit* edit);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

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

private:
    QTextEdit* Edit() const;
    // The page's characters at the caret's positions: paragraph ends and
    // table cells as line breaks, a picture as a blank.
    QString PlainText() const;
    TTextQueries Queries() const;
    // The line on the screen holding an offset.
    TTextRange ScreenLine(int offset) const;
    int Clamped(int offset) const;
};
