// How the program's captions and hints become what a control shows and what a
// screen reader announces.
#pragma once

#include <QString>

// The caption as shown, without its mnemonic mark: a single "&" marks the
// letter after it, "&&" stands for one ampersand.
QString WithoutMnemonic(const QString& caption);

// "\n\r", "\r\n" and a lone "\r" all become one "\n", so a box never shows a
// stray glyph for a carriage return.
QString NormalizeLineBreaks(const QString& text);
