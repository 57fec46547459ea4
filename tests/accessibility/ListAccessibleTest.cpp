// A closed list tells a screen reader its choice as its value and as its text,
// before and after the choice changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>

#include "accessibility/AccessibleFactory.h"

namespace {

// InstallAccessibility runs once, ahead of the first test, so the interfaces queried below are
// made with it in place. Each test gets its own fixture and so starts with an empty list_.
class ListAccessibleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallAccessibility(); }

    QString Text()
    {
        // A fatal ASSERT cannot stand in a function that returns a value, so a missing text
        // interface is reported here and the null check below keeps the test from crashing.
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&list_)->textInterface();
        EXPECT_NE(text, nullptr);
        return text != nullptr ? text->text(0, text->characterCount()) : QString();
    }
    QString Value() { return QAccessible::queryAccessibleInterface(&list_)->text(QAccessible::Value); }

    QComboBox list_;
};

TEST_F(ListAccessibleTest, TheChoiceIsTheValueAndTheText)
{
    // The first item added to an empty combo box becomes current by itself, hence "2102" without a
    // call to setCurrentIndex.
    list_.addItems({QStringLiteral("2102"), QStringLiteral("201.14-1")});
    EXPECT_EQ(Value(), QStringLiteral("2102"));
    EXPECT_EQ(Text(), QStringLiteral("2102"));
    list_.setCurrentIndex(1);
    EXPECT_EQ(Value(), QStringLiteral("201.14-1"));
    EXPECT_EQ(Text(), QStringLiteral("201.14-1"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&list_)->role(), QAccessible::ComboBox);
}

TEST_F(ListAccessibleTest, NoChoiceNoText)
{
    list_.addItems({QStringLiteral("2102 и 201.14-1")});
    // Adding the item has made it current, so the choice is taken off again explicitly.
    list_.setCurrentIndex(-1);
    EXPECT_EQ(Value(), QString());
    EXPECT_EQ(Text(), QString());
}

} // namespace
