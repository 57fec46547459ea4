// Captions carry the marker of their Alt+letter key ("&Далее"); the student sees
// and a screen reader reads them without it.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QSet>
#include <QString>
#include <Qt>

#include "platform/Captions.h"

class QWidget;

// One key pressed and let go as the platform sends it: a letter beyond ASCII (a
// Cyrillic one) comes with its text, as from a Russian keyboard.
void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

struct TShownMnemonic {
    QString owner; // the object name of the button or label
    QKeySequence key;
};

// The Alt+letter keys of the buttons and field labels that the window shows now;
// an empty key where a caption has no marker.
QList<TShownMnemonic> ShownMnemonics(const QWidget& window);

// A failure for every letter that the window shows a second time; the letters
// shown, each once. Captions without a marker are left out.
QSet<QKeySequence> ExpectEachShownLetterOnce(const QWidget& window);
