/*
 * Sends keys to widgets and gathers the Alt+letter keys of a window; ExpectEachShownLetterOnce
 * checks the list that ShownMnemonics builds.
 */
#include "Mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Between Latin-1 and the special keys, a key code is the character's Unicode value: 0x0414 is
    // sent with the text "д", lower case whatever the modifiers.
    if (key > Qt::Key_ydiaeresis && key < Qt::Key_Escape)
        QTest::sendKeyEvent(QTest::Click, target, key, QString(QChar(key)).toLower(), modifiers);
    else
        QTest::keyClick(target, key, modifiers);
}

QList<TShownMnemonic> ShownMnemonics(const QWidget& window)
{
    QList<TShownMnemonic> shown;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also reaches into child dialogs, which are windows of their own; before the
        // window is shown the list is empty.
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            shown.push_back({button->objectName(), QKeySequence::mnemonic(button->text())});
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            shown.push_back({label->objectName(), QKeySequence::mnemonic(label->text())});
    }
    return shown;
}

QSet<QKeySequence> ExpectEachShownLetterOnce(const QWidget& window)
{
    QSet<QKeySequence> seen;
    for (const TShownMnemonic& shown : ShownMnemonics(window)) {
        if (shown.key.isEmpty())
            continue;
        // A letter shown three times fails twice, and the walk goes on.
        EXPECT_FALSE(seen.contains(shown.key))
            << shown.owner.toStdString() << " repeats " << shown.key.toString().toStdString();
        seen.insert(shown.key);
    }
    return seen;
}
