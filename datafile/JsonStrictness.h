// What Qt's JSON reader lets through although JSON forbids it: a raw control
// character inside a string, and a second byte order mark (Qt skips one
// itself, after the one a Windows editor writes has been taken off).
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The offset of the first such fault in a text that has had one byte order
// mark taken off; none when the text is plain JSON in these two respects.
std::optional<qsizetype> FindLaxJson(const QByteArray& json);
