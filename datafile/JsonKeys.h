// The keys of a JSON object as they stand in the text, with their lines: a
// parsed document keeps one value per key and no places, but a data file must
// tell a key written twice, and where.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct TKeyPlace {
    QString key;
    int line = 0; // from 1
};

// The keys of the outermost object of a text that has been parsed as JSON, in
// their order.
std::vector<TKeyPlace> OuterKeys(const QByteArray& json);

// The line, from 1, on which the byte at this offset stands.
int LineAt(const QByteArray& text, qsizetype offset);
