#include "TextQueries.h"

#include <algorithm>
#include <utility>

namespace {

bool IsBlank(QChar c)
{
    return c.isSpace();
}

bool EndsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

bool IsParagraphEnd(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

TTextQueries::TTextQueries(QString text, TLineFinder lines) : text_(std::move(text)), lines_(std::move(lines)) {}

int TTextQueries::Normalised(int offset) const
{
    const int length = static_cast<int>(text_.size());
    if (offset == -1)
        return length;
    return offset < 0 || offset > length ? -1 : offset;
}

QString TTextQueries::Answer(TTextRange range, int* start, int* end) const
{
    *start = range.start;
    *end = range.end;
    return text_.mid(range.start, range.end - range.start);
}

QString TTextQueries::Nothing(int at, int* start, int* end)
{
    *start = at;
    *end = at;
    return {};
}

TTextRange TTextQueries::Character(int offset) const
{
    // A character outside the basic plane is one character of two code units.
    if (text_.at(offset).isLowSurrogate() && offset > 0 && text_.at(offset - 1).isHighSurrogate())
        return {offset - 1, offset + 1};
    if (text_.at(offset).isHighSurrogate() && offset + 1 < text_.size() && text_.at(offset + 1).isLowSurrogate())
        return {offset, offset + 2};
    return {offset, offset + 1};
}

// A word runs from its first character to the first character of the next, the
// blanks after it included, so that the words of a text cover all of it; blanks
// before the first word are a piece of their own.
TTextRange TTextQueries::Word(int offset) const
{
    const int length = static_cast<int>(text_.size());
    const auto startsWord = [this](int i) { return !IsBlank(text_.at(i)) && (i == 0 || IsBlank(text_.at(i - 1))); };
    int start = offset;
    while (start > 0 && !startsWord(start))
        --start;
    int end = offset + 1;
    while (end < length && !startsWord(end))
        ++end;
    return {start, end};
}

// A sentence ends after its closing mark and the blanks that follow; a point
// inside a number, with no blank after it, ends nothing.
TTextRange TTextQueries::Sentence(int offset) const
{
    const int length = static_cast<int>(text_.size());
    const auto startsSentence = [this](int i) {
        if (i == 0)
            return true;
        if (IsBlank(text_.at(i)) || !IsBlank(text_.at(i - 1)))
            return false;
        int mark = i - 1;
        while (mark > 0 && IsBlank(text_.at(mark)))
            --mark;
        return EndsSentence(text_.at(mark)) || IsParagraphEnd(text_.at(i - 1));
    };
    int start = offset;
    while (start > 0 && !startsSentence(start))
        --start;
    int end = offset + 1;
    while (end < length && !startsSentence(end))
        ++end;
    return {start, end};
}

// A paragraph ends after its line break.
TTextRange TTextQueries::Paragraph(int offset) const
{
    const int length = static_cast<int>(text_.size());
    int start = offset;
    while (start > 0 && !IsParagraphEnd(text_.at(start - 1)))
        --start;
    int end = offset;
    while (end < length && !IsParagraphEnd(text_.at(end)))
        ++end;
    return {start, std::min(end + 1, length)};
}

// A line from the layout is taken only when it holds the offset: a layout
// that is out of date must not send a reader outside the text.
TTextRange TTextQueries::Line(int offset) const
{
    if (lines_) {
        const TTextRange line = lines_(offset);
        if (line.start >= 0 && line.start <= offset && offset < line.end && line.end <= text_.size())
            return line;
    }
    return Paragraph(offset);
}

TTextRange TTextQueries::Piece(int offset, QAccessible::TextBoundaryType type) const
{
    switch (type) {
    case QAccessible::CharBoundary:
        return Character(offset);
    case QAccessible::WordBoundary:
        return Word(offset);
    case QAccessible::SentenceBoundary:
        return Sentence(offset);
    case QAccessible::ParagraphBoundary:
        return Paragraph(offset);
    case QAccessible::LineBoundary:
        return Line(offset);
    case QAccessible::NoBoundary:
        break;
    }
    return {0, static_cast<int>(text_.size())};
}

QString TTextQueries::At(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
{
    const int at = Normalised(offset);
    const int length = static_cast<int>(text_.size());
    if (at < 0)
        return Nothing(-1, start, end);
    if (at == length && (length == 0 || type == QAccessible::CharBoundary))
        return Nothing(length, start, end);
    return Answer(Piece(std::min(at, length - 1), type), start, end);
}

QString TTextQueries::Before(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
{
    const int at = Normalised(offset);
    if (at < 0)
        return Nothing(-1, start, end);
    int atStart = 0;
    int atEnd = 0;
    At(at, type, &atStart, &atEnd);
    if (atStart == 0)
        return Nothing(0, start, end);
    return Answer(Piece(atStart - 1, type), start, end);
}

QString TTextQueries::After(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
{
    const int at = Normalised(offset);
    const int length = static_cast<int>(text_.size());
    if (at < 0)
        return Nothing(-1, start, end);
    int atStart = 0;
    int atEnd = 0;
    At(at, type, &atStart, &atEnd);
    // At the end a character query has an empty piece there: nothing follows.
    if (atEnd >= length)
        return Nothing(length, start, end);
    return Answer(Piece(atEnd, type), start, end);
}
