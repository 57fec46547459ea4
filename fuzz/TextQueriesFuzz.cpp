// Any text a field or the help page may hold, read as UTF-8: every text query
// of a screen reader, at every offset from before the start to past the end
// and of every kind, comes back at once with the text between the ends it
// names; a piece holds its offset; pieces follow one another without a gap;
// and a line edit's text is one run of attributes over the whole of it.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <cstddef>
#include <cstdint>

#include "accessibility/AccessibleFactory.h"
#include "accessibility/TextQueries.h"
#include "FuzzCheck.h"

namespace {

constexpr QAccessible::TextBoundaryType kKinds[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

QLineEdit* Field()
{
    static QLineEdit* field = [] {
        auto* edit = new QLineEdit;
        // Beyond what a student types, so that long inputs are not cut.
        edit->setMaxLength(1 << 16);
        return edit;
    }();
    return field;
}

void CheckAnswer(const QString& text, int offset, int start, int end, const QString& answer, const char* query)
{
    const int length = static_cast<int>(text.size());
    if (offset < -1 || offset > length) {
        FUZZ_CHECK(start == -1 && end == -1 && answer.isEmpty(), "%s at %d of %d outside gave %d..%d", query, offset,
                   length, start, end);
        return;
    }
    FUZZ_CHECK(0 <= start && start <= end && end <= length, "%s at %d of %d gave %d..%d", query, offset, length,
               start, end);
    FUZZ_CHECK(answer == text.mid(start, end - start), "%s at %d: the answer is not the text between its ends",
               query, offset);
}

void CheckQueries(const QString& text)
{
    const TTextQueries queries(text);
    const int length = static_cast<int>(text.size());
    for (const QAccessible::TextBoundaryType kind : kKinds) {
        for (int offset = -3; offset <= length + 3; ++offset) {
            int atStart = 0, atEnd = 0, beforeStart = 0, beforeEnd = 0, afterStart = 0, afterEnd = 0;
            const QString at = queries.At(offset, kind, &atStart, &atEnd);
            const QString before = queries.Before(offset, kind, &beforeStart, &beforeEnd);
            const QString after = queries.After(offset, kind, &afterStart, &afterEnd);
            CheckAnswer(text, offset, atStart, atEnd, at, "at");
            CheckAnswer(text, offset, beforeStart, beforeEnd, before, "before");
            CheckAnswer(text, offset, afterStart, afterEnd, after, "after");
            if (offset < 0 || offset > length)
                continue;
            if (offset < length)
                FUZZ_CHECK(atStart <= offset && offset < atEnd, "kind %d: the piece at %d is %d..%d", kind, offset,
                           atStart, atEnd);
            FUZZ_CHECK(beforeEnd <= atStart || (beforeStart == beforeEnd), "kind %d at %d: before ends after at",
                       kind, offset);
            FUZZ_CHECK(afterStart >= atEnd || (afterStart == afterEnd), "kind %d at %d: after starts before at's end",
                       kind, offset);
            // The next piece starts where this one ends.
            if (kind != QAccessible::CharBoundary && atEnd < length)
                FUZZ_CHECK(afterStart == atEnd, "kind %d at %d: a gap between %d and %d", kind, offset, atEnd,
                           afterStart);
        }
    }
}

void CheckField(const QString& text)
{
    QLineEdit& field = *Field();
    field.setText(text);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
    FUZZ_CHECK(iface != nullptr && iface->textInterface() != nullptr, "the field has no text interface");
    QAccessibleTextInterface& reading = *iface->textInterface();
    const QString shown = field.text();
    const int length = reading.characterCount();
    FUZZ_CHECK(length == shown.size(), "the field counts %d characters of %lld", length,
               static_cast<long long>(shown.size()));
    FUZZ_CHECK(reading.text(0, -1) == shown, "the field's text is not what it shows");
    for (int offset = -2; offset <= length + 2; ++offset) {
        int start = -5, end = -5;
        reading.attributes(offset, &start, &end);
        FUZZ_CHECK(start == 0 && end == length, "the run at %d is %d..%d of %d", offset, start, end, length);
    }
    CheckQueries(shown);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    InstallAccessibility();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckQueries(text);
    CheckField(text);
    return 0;
}
