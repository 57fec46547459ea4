#include "JsonKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// A key is a JSON string: its escapes are read by the JSON reader itself.
QString KeyText(const QByteArray& quoted)
{
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

// The offset of the quote that closes the string opened at start.
qsizetype StringEnd(const QByteArray& json, qsizetype start)
{
    qsizetype at = start + 1;
    while (at < json.size() && json[at] != '"')
        at += json[at] == '\\' ? 2 : 1;
    return at;
}

} // namespace

// Valid JSON has no line break inside a string, so lines are counted between them.
std::vector<TKeyPlace> OuterKeys(const QByteArray& json)
{
    std::vector<TKeyPlace> keys;
    int depth = 0;
    int line = 1;
    bool keyNext = false;
    for (qsizetype at = 0; at < json.size(); ++at) {
        switch (json[at]) {
        case '\n':
            ++line;
            break;
        case '{':
        case '[':
            ++depth;
            keyNext = depth == 1;
            break;
        case '}':
        case ']':
            --depth;
            break;
        case ',':
            keyNext = depth == 1;
            break;
        case '"': {
            const qsizetype end = StringEnd(json, at);
            if (keyNext)
                keys.push_back({KeyText(json.mid(at, end - at + 1)), line});
            keyNext = false;
            at = end;
            break;
        }
        default:
            break;
        }
    }
    return keys;
}

int LineAt(const QByteArray& text, qsizetype offset)
{
    return 1 + static_cast<int>(text.first(std::min(offset, text.size())).count('\n'));
}
