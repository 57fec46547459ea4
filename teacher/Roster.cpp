/*
 * Reads the group's list in three steps, each of which can end it with a message: the file within
 * its size limit, its bytes as UTF-8, its lines as names. Names are kept in file order, and a name
 * written twice stays twice.
 */
#include "Roster.h"

#include <QStringDecoder>

#include "CommandLine.h"
#include "FileSources.h"

namespace {

// Far more than any group's list; a larger file is something else.
constexpr qint64 kRosterSizeLimit = 1024 * 1024;

} // namespace

std::optional<QStringList> ReadRoster(const std::string& path, std::string& fault)
{
    const TFileSource source = SourceOf(path);
    QString message;
    const std::optional<QByteArray> bytes = ReadSmallFile(
        source, kRosterSizeLimit, "Список группы «%1» больше 1 МиБ: это не список группы.", message);
    if (!bytes) {
        fault = message.toStdString();
        return std::nullopt;
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    // The decoder works when its result is turned into a QString, so the type must be spelled out
    // here: hasError below has something to tell only after that.
    const QString text = decoder(bytes->startsWith("\xEF\xBB\xBF") ? bytes->sliced(3) : *bytes);
    if (decoder.hasError()) {
        fault = "список группы «" + source.shown + "» не в кодировке UTF-8";
        return std::nullopt;
    }
    QStringList names;
    for (const QString& line : text.split(u'\n')) {
        // Trimming also takes the carriage return of a CRLF line end.
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    if (names.isEmpty())
        fault = "в списке группы «" + source.shown + "» нет ни одного имени";
    else if (names.size() > kMostAssignments)
        fault = "в списке группы «" + source.shown + "» больше " + std::to_string(kMostAssignments) + " имён";
    // The caller's fault must come in empty, for a text left in it would reject a good list here.
    if (!fault.empty())
        return std::nullopt;
    return names;
}
