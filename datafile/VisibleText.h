// Texts from a file shown to a person: a control character (an escape
// sequence in a value, a key or a file name) would act on a terminal or break
// a message's lines, so each is shown as \xHH (\u00HH above ASCII) instead.
#pragma once

#include <QString>

QString VisibleText(const QString& text);
