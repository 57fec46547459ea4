/*
 * Implements a read-only text interface on two things a derived class supplies, ShownText and
 * ShownRect. Queries by boundary build a TTextQueries on a fresh text for each call and give it no
 * line finder, so a line is the same as a paragraph. The caret and selection methods are inert
 * defaults for a class with a real caret to override.
 */
#include "StaticTextAccessible.h"

#include <algorithm>

#include "TextQueries.h"

int TStaticTextInterface::Clamped(int offset) const
{
    // The end itself is a valid offset: in a text of 5, 9 gives 5 and -3 gives 0.
    return std::clamp(offset, 0, characterCount());
}

void TStaticTextInterface::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int TStaticTextInterface::selectionCount() const
{
    return 0;
}

void TStaticTextInterface::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void TStaticTextInterface::removeSelection(int /*selectionIndex*/) {}

void TStaticTextInterface::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) {}

int TStaticTextInterface::cursorPosition() const
{
    return 0;
}

void TStaticTextInterface::setCursorPosition(int /*position*/) {}

QString TStaticTextInterface::text(int startOffset, int endOffset) const
{
    const int start = Clamped(startOffset);
    // The -1 for the end of the text is caught before clamping, which would turn it into 0.
    const int end = endOffset == -1 ? characterCount() : Clamped(endOffset);
    return start < end ? ShownText().mid(start, end - start) : QString();
}

QString TStaticTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    // In "one two", the word before offset 5 is "one " with its blank, 0 to 4.
    return TTextQueries(ShownText()).Before(offset, boundaryType, startOffset, endOffset);
}

QString TStaticTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    return TTextQueries(ShownText()).After(offset, boundaryType, startOffset, endOffset);
}

QString TStaticTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const
{
    // At the very end, offset 7 of "one two", a word query still gives "two", but a character
    // query gives nothing.
    return TTextQueries(ShownText()).At(offset, boundaryType, startOffset, endOffset);
}

int TStaticTextInterface::characterCount() const
{
    return static_cast<int>(ShownText().size());
}

// Without a layout of its own the whole text stands in the control's place.
QRect TStaticTextInterface::characterRect(int /*offset*/) const
{
    return ShownRect();
}

int TStaticTextInterface::offsetAtPoint(const QPoint& point) const
{
    // A point anywhere on the control counts as offset 0, as no character has a place of its own.
    return ShownRect().contains(point) ? 0 : -1;
}

void TStaticTextInterface::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

// One run over the whole text, whatever the offset asked about: the control
// draws all its text alike.
QString TStaticTextInterface::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
