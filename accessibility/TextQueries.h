// Answers a screen reader's questions about a text: the character, word,
// sentence, line or paragraph at, before or after an offset. Every offset is
// answered at once, the end of the text and offsets beyond it included: a
// reader asks about the end of a field as often as about its middle, and a
// boundary search that does not come back freezes the whole program.
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

struct TTextRange {
    int start = 0;
    int end = 0;
};

// The line holding an offset (0 <= offset < length) as the text is laid out on
// the screen; without one a line is a paragraph.
using TLineFinder = std::function<TTextRange(int offset)>;

class TTextQueries {
public:
    explicit TTextQueries(QString text, TLineFinder lines = {});

    // The conventions of QAccessibleTextInterface: offset -1 stands for the end
    // of the text; an offset outside the text gives an empty text with both
    // ends -1; at the end, a character query gives an empty text there, any
    // other the last piece.
    QString At(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;
    QString Before(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;
    QString After(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;

private:
    // The piece of the given kind holding offset, 0 <= offset < length.
    TTextRange Piece(int offset, QAccessible::TextBoundaryType type) const;
    TTextRange Character(int offset) const;
    TTextRange Word(int offset) const;
    TTextRange Sentence(int offset) const;
    TTextRange Paragraph(int offset) const;
    TTextRange Line(int offset) const;
    // Offset normalised, or -1 when it lies outside the text.
    int Normalised(int offset) const;
    QString Answer(TTextRange range, int* start, int* end) const;
    static QString Nothing(int at, int* start, int* end);

    QString text_;
    TLineFinder lines_;
};
