// The interface a screen reader reads a line edit through: values whole,
// attribute runs over the whole text, and an answer to every query at every
// offset, the end and beyond it included.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include "accessibility/AccessibleFactory.h"

namespace {

// The kinds of boundary that the exhaustive test below combines with each value, offset and query.
constexpr QAccessible::TextBoundaryType kAllBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

// Values as the wizard's fields hold them, with the blanks a student may type.
const QString kFieldTexts[] = {
    QStringLiteral("100"), QStringLiteral("1.1"), QStringLiteral("22.5"), QStringLiteral("1"),
    QStringLiteral("7"),   QString(),            QStringLiteral(" 0.25 "), QStringLiteral("2 3"),
};

// Holds one line edit per test, and the tests reach it through the interface that the installed
// accessibility support provides.
class FieldAccessibleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallAccessibility(); }

    // Puts the value into the field and returns its text interface. A further call changes the
    // text of the same field, so an interface obtained earlier then speaks of the new value.
    QAccessibleTextInterface& Text(const QString& value)
    {
        edit_.setText(value);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit_);
        EXPECT_NE(iface, nullptr);
        EXPECT_NE(iface->textInterface(), nullptr);
        return *iface->textInterface();
    }

    QLineEdit edit_;
};

TEST_F(FieldAccessibleTest, ValueAndCountAreTheWholeText)
{
    for (const QString& value : kFieldTexts) {
        QAccessibleTextInterface& text = Text(value);
        // The value is asked for in two ways, as the field's value and as a range of its text, and
        // both must give it whole, blanks included.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&edit_)->text(QAccessible::Value), value);
        EXPECT_EQ(text.characterCount(), value.size());
        EXPECT_EQ(text.text(0, text.characterCount()), value);
        EXPECT_EQ(text.text(0, -1), value) << "-1 is the end";
    }
}

TEST_F(FieldAccessibleTest, OneAttributeRunCoversTheWholeTextAtEveryOffset)
{
    for (const QString& value : kFieldTexts) {
        QAccessibleTextInterface& text = Text(value);
        // For "100" the offsets run from -1 to 5, and each must report the run 0 to 3. The empty
        // field must report 0 to 0.
        for (int offset = -1; offset <= value.size() + 2; ++offset) {
            // No correct answer is -5, so an end that the call leaves unwritten fails the
            // comparison.
            int start = -5;
            int end = -5;
            text.attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << value.toStdString() << " at " << offset;
            EXPECT_EQ(end, value.size()) << value.toStdString() << " at " << offset;
        }
    }
}

// Whatever the offset and kind, the answer is the text between the ends it
// names, and those ends lie in the text.
TEST_F(FieldAccessibleTest, EveryQueryAtEveryOffsetIsAnsweredConsistently)
{
    for (const QString& value : kFieldTexts) {
        QAccessibleTextInterface& text = Text(value);
        for (const QAccessible::TextBoundaryType type : kAllBoundaries) {
            // For "100" this goes from -3 to 6, which takes in offsets outside the text on both
            // sides.
            for (int offset = -3; offset <= value.size() + 3; ++offset) {
                using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
                // The three queries share one signature, so a pointer to member lets the same
                // checks run on each.
                for (const Query query : {&QAccessibleTextInterface::textAtOffset,
                                          &QAccessibleTextInterface::textBeforeOffset,
                                          &QAccessibleTextInterface::textAfterOffset}) {
                    int start = -5;
                    int end = -5;
                    const QString answer = (text.*query)(offset, type, &start, &end);
                    // Names the value, offset and kind in each failure message below, which the
                    // loops would otherwise leave unknown.
                    SCOPED_TRACE(value.toStdString() + " at " + std::to_string(offset) + " kind "
                                 + std::to_string(type));
                    // A start of -1 is a refusal: the end must be -1 too and the answer empty. It
                    // is allowed only below -1 or beyond the size, so -1 itself and the offset at
                    // the very end must be answered.
                    if (start == -1) {
                        EXPECT_EQ(end, -1);
                        EXPECT_TRUE(answer.isEmpty());
                        EXPECT_TRUE(offset < -1 || offset > value.size());
                        continue;
                    }
                    EXPECT_LE(0, start);
                    EXPECT_LE(start, end);
                    EXPECT_LE(end, value.size());
                    // With ends 2 and 3 in "100" the answer must be "0"; with equal ends it must
                    // be empty.
                    EXPECT_EQ(answer, value.mid(start, end - start));
                }
            }
        }
    }
}

// One query with its exact expected answer, for the cases where agreement between the answer and
// its ends is not enough.
struct TQueryCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* value;
    int offset;
    QAccessible::TextBoundaryType type;
    char which; // 'a' at, 'b' before, 'f' after
    const char* answer;
    // Equal ends mean an empty answer inside the text, as 3 and 3 at the end of "100"; -1 and -1
    // mean that the offset was refused.
    int start;
    int end;
};

// The queries that froze the program, and what a reader needs at the end of a value.
const TQueryCase kQueryCases[] = {
    {"word_at_end_of_100", "100", 3, QAccessible::WordBoundary, 'a', "100", 0, 3},
    {"line_at_end_of_100", "100", 3, QAccessible::LineBoundary, 'a', "100", 0, 3},
    {"sentence_at_end_of_100", "100", 3, QAccessible::SentenceBoundary, 'a', "100", 0, 3},
    {"char_at_end_is_empty", "100", 3, QAccessible::CharBoundary, 'a', "", 3, 3},
    {"char_before_end", "100", 3, QAccessible::CharBoundary, 'b', "0", 2, 3},
    {"last_char_of_1_1", "1.1", 2, QAccessible::CharBoundary, 'a', "1", 2, 3},
    {"one_character_value", "7", 0, QAccessible::CharBoundary, 'a', "7", 0, 1},
    {"one_character_word_at_end", "7", 1, QAccessible::WordBoundary, 'a', "7", 0, 1},
    {"word_after_end_is_empty", "100", 3, QAccessible::WordBoundary, 'f', "", 3, 3},
    {"word_before_first_is_empty", "100", 1, QAccessible::WordBoundary, 'b', "", 0, 0},
    {"point_inside_number_ends_no_sentence", "22.5", 1, QAccessible::SentenceBoundary, 'a', "22.5", 0, 4},
    {"word_keeps_its_blanks", "2 3", 0, QAccessible::WordBoundary, 'a', "2 ", 0, 2},
    {"word_after", "2 3", 0, QAccessible::WordBoundary, 'f', "3", 2, 3},
    {"end_by_minus_one", "100", -1, QAccessible::WordBoundary, 'a', "100", 0, 3},
    {"past_the_end", "100", 4, QAccessible::WordBoundary, 'a', "", -1, -1},
    {"empty_field", "", 0, QAccessible::WordBoundary, 'a', "", 0, 0},
};

// Joins the field fixture with the parameter, so that each case of the table runs as a test of its
// own on a new field.
class FieldQueryTest : public FieldAccessibleTest, public ::testing::WithParamInterface<TQueryCase> {};

TEST_P(FieldQueryTest, Answers)
{
    const TQueryCase& c = GetParam();
    QAccessibleTextInterface& text = Text(QString::fromUtf8(c.value));
    int start = -5;
    int end = -5;
    // Any letter other than a or b selects the query after the offset.
    const QString answer = c.which == 'a'   ? text.textAtOffset(c.offset, c.type, &start, &end)
                           : c.which == 'b' ? text.textBeforeOffset(c.offset, c.type, &start, &end)
                                            : text.textAfterOffset(c.offset, c.type, &start, &end);
    // For "2 3" at offset 0 the word there is "2 " with ends 0 and 2, so the word after it is "3"
    // with ends 2 and 3.
    EXPECT_EQ(answer, QString::fromUtf8(c.answer));
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
}

// Without this function the tests would be numbered, and a failure would not tell which case it
// was.
INSTANTIATE_TEST_SUITE_P(Queries, FieldQueryTest, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldAccessibleTest, CaretAndSelectionAreTheField)
{
    QAccessibleTextInterface& text = Text(QStringLiteral("22.5"));
    text.setCursorPosition(2);
    // Read from the widget and from the interface: the caret set through one must be visible in
    // both.
    EXPECT_EQ(edit_.cursorPosition(), 2);
    EXPECT_EQ(text.cursorPosition(), 2);
    // The end 9 lies beyond the four characters of "22.5" and must be cut to 4, which leaves "2.5"
    // selected.
    text.setSelection(0, 1, 9);
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    EXPECT_EQ(text.selectionCount(), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(edit_.selectedText(), QStringLiteral("2.5"));
}

TEST_F(FieldAccessibleTest, NameIsTheFieldsAccessibleName)
{
    // The name is set on the widget and read through the interface, which must pass it on
    // unchanged and still report an editable text.
    edit_.setAccessibleName(QStringLiteral("Количество ИС в блоке"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit_);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Количество ИС в блоке"));
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().editable);
}

} // namespace
