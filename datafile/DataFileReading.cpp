// Reading a data file: every fault is told with the file's name and the key or
// line at fault, and a refused file gives no inputs at all, so the wizard's
// fields are either all replaced or all kept.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

#include "DataFile.h"
#include "DataFileKeys.h"
#include "DataFileMessages.h"
#include "JsonKeys.h"
#include "JsonStrictness.h"
#include "ListChoices.h"
#include "VisibleText.h"

namespace {

using namespace DataFileKeys;
namespace Messages = DataFileMessages;

QString Say(const char* text)
{
    return QString::fromUtf8(text);
}

TDataFileReading Refused(const QString& message)
{
    // The message is the only part filled in; absent inputs are how a caller tells a refusal from
    // a file opened with unknown keys, which has a message too.
    return {std::nullopt, std::nullopt, message, {}};
}

// The first line, from 1, that is not UTF-8; 0 when all are. No multi-byte
// sequence holds a line feed, so each line decodes by itself.
int FirstLineNotUtf8(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // Stateless makes a sequence cut short at the end of a line count as an error instead of
        // waiting for more bytes.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // The decoder works only when its result is converted to a QString, so this otherwise
        // unread variable must come before hasError().
        const QString text = decoder(lines[line]);
        if (decoder.hasError())
            return static_cast<int>(line) + 1;
    }
    return 0;
}

// Editors on Windows begin a UTF-8 text with a byte order mark, which JSON has no room for.
QByteArray WithoutByteOrderMark(const QByteArray& bytes)
{
    const QByteArray mark("\xEF\xBB\xBF");
    return bytes.startsWith(mark) ? bytes.sliced(mark.size()) : bytes;
}

bool IsVersionNumber(const QJsonValue& value)
{
    // Also used for the assignment number. 1 and 1.0 pass, 0 and 1.5 do not. There is no upper
    // bound, so a caller must check the range before casting to int.
    return value.isDouble() && value.toDouble() >= 1.0 && std::floor(value.toDouble()) == value.toDouble();
}

// A file with thousands of unknown keys must not give a box taller than the screen.
constexpr qsizetype kUnknownKeysListed = 5;

// A key added to the format has to be in one of these tables, or files holding it open with a
// message that it was passed over.
bool IsKnownKey(const QString& key)
{
    if (key == QLatin1String(kFormat) || key == QLatin1String(kVersion))
        return true;
    if (std::any_of(kAssignmentKeys.begin(), kAssignmentKeys.end(),
                    [&](const char* name) { return key == QLatin1String(name); }))
        return true;
    return std::any_of(kInputs.begin(), kInputs.end(),
                       [&](const TInputKey& input) { return key == QLatin1String(input.name); });
}

QString Listed(const QStringList& keys)
{
    QStringList shown;
    // first() must not be asked for more keys than there are, hence the min.
    for (const QString& key : keys.first(std::min(keys.size(), kUnknownKeysListed)))
        shown << VisibleText(key);
    const QString list = QStringLiteral("«") + shown.join(QStringLiteral("», «")) + QStringLiteral("»");
    if (keys.size() <= kUnknownKeysListed)
        return list;
    // Seven unknown keys give five quoted names and a remainder of 2.
    return Say(Messages::kMoreKeys).arg(list, QString::number(keys.size() - kUnknownKeysListed));
}

// A parsed file whose outermost value is an object, with the places of its keys.
class TKeyedFile {
public:
    // The places come from the raw text because a QJsonObject keeps one value per key and no line
    // numbers, so neither a repeated key nor its line could be told from it.
    TKeyedFile(const QString& fileName, const QByteArray& json, const QJsonObject& object)
        : fileName_(fileName), object_(object), places_(OuterKeys(json))
    {
    }

    // The order of checks matters. Duplicates go first, since object_ holds one value per key and
    // LineOf gives only the first place. The version goes before the other keys, so that a file of
    // a newer layout is refused for its version and not for a key it lacks.
    TDataFileReading Read() const
    {
        if (const std::optional<QString> duplicate = FindDuplicateKey())
            return Refused(*duplicate);
        if (!object_.contains(QLatin1String(kVersion)))
            return Refused(Say(Messages::kMissingKey).arg(fileName_, QLatin1String(kVersion)));
        const QJsonValue version = object_.value(QLatin1String(kVersion));
        if (!IsVersionNumber(version))
            return Refused(Say(Messages::kNotVersion).arg(fileName_, QString::number(LineOf(kVersion))));
        if (version.toDouble() > kCurrentVersion)
            return Refused(Say(Messages::kNewerVersion)
                               .arg(fileName_, QString::number(version.toDouble()), QString::number(kCurrentVersion)));
        std::optional<TAssignmentRecord> assignment;
        // One record key is enough to require them all: a file with only assignmentSeed is refused
        // for lacking assignmentGroup.
        if (std::any_of(kAssignmentKeys.begin(), kAssignmentKeys.end(),
                        [this](const char* key) { return object_.contains(QLatin1String(key)); })) {
            assignment.emplace();
            if (std::optional<QString> fault = ReadRecord(*assignment))
                return Refused(*fault);
        }
        TInputTexts inputs;
        for (const TInputKey& key : kInputs) {
            if (std::optional<QString> fault = ReadText(key.name, inputs.*key.text))
                return Refused(*fault);
        }
        const auto lineOf = [this](const char* key) { return LineOf(key); };
        // Runs after the loop because it is given the whole set of texts; by then every input key
        // is known to be present, so lineOf finds a real line for each.
        if (const std::optional<QString> fault = FindChoiceFault(inputs, fileName_, lineOf))
            return Refused(*fault);
        const QStringList unknown = UnknownKeys();
        const QString message =
            unknown.isEmpty() ? QString() : Say(Messages::kUnknownKeys).arg(fileName_, Listed(unknown));
        return {inputs, assignment, message, unknown};
    }

private:
    // Fits only messages whose parts are the file, the line and the key, in that order. The key
    // must be in the file, or the line is given as 0.
    std::optional<QString> Fault(const char* message, const char* key) const
    {
        return Say(message).arg(fileName_, QString::number(LineOf(key)), QLatin1String(key));
    }

    // Returns the fault, so nullopt means success. On a text that is too long the output has
    // already been set, and the caller must drop it.
    std::optional<QString> ReadText(const char* key, QString& text) const
    {
        const QString name = QLatin1String(key);
        if (!object_.contains(name))
            return Say(Messages::kMissingKey).arg(fileName_, name);
        const QJsonValue value = object_.value(name);
        if (!value.isString())
            return Fault(Messages::kNotText, key);
        text = value.toString();
        // The size counts UTF-16 units: 32767 pass, 32768 are refused.
        if (text.size() > kLongestText)
            return Say(Messages::kTooLong)
                .arg(fileName_, QString::number(LineOf(key)), name, QString::number(kLongestText));
        return std::nullopt;
    }

    std::optional<QString> ReadRecord(TAssignmentRecord& record) const
    {
        for (const auto& [key, text] : {std::pair{kAssignmentGroup, &record.group},
                                        std::pair{kAssignmentStudent, &record.student},
                                        std::pair{kAssignmentSeed, &record.seed},
                                        std::pair{kAssignmentCode, &record.checkCode}})
            if (std::optional<QString> fault = ReadText(key, *text))
                return fault;
        for (const char* key : {kAssignmentNumber, kAssignmentTaskOnly})
            if (!object_.contains(QLatin1String(key)))
                return Say(Messages::kMissingKey).arg(fileName_, QLatin1String(key));
        const QJsonValue number = object_.value(QLatin1String(kAssignmentNumber));
        // The upper bound guards the cast below, as converting a double outside the range of int
        // is undefined. 2147483648 gets the same message as 0 or 2.5.
        if (!IsVersionNumber(number) || number.toDouble() > std::numeric_limits<int>::max())
            return Fault(Messages::kNotWholeNumber, kAssignmentNumber);
        record.number = static_cast<int>(number.toDouble());
        const QJsonValue taskOnly = object_.value(QLatin1String(kAssignmentTaskOnly));
        if (!taskOnly.isBool())
            return Fault(Messages::kNotTrueOrFalse, kAssignmentTaskOnly);
        record.taskOnly = taskOnly.toBool();
        return std::nullopt;
    }

    std::optional<QString> FindDuplicateKey() const
    {
        QHash<QString, int> firstLines;
        for (const TKeyPlace& place : places_) {
            const auto first = firstLines.constFind(place.key);
            if (first != firstLines.cend())
                return Say(Messages::kDuplicateKey)
                    .arg(fileName_, VisibleText(place.key), QString::number(*first), QString::number(place.line));
            firstLines.insert(place.key, place.line);
        }
        return std::nullopt;
    }

    int LineOf(const char* key) const
    {
        for (const TKeyPlace& place : places_) {
            if (place.key == QLatin1String(key))
                return place.line;
        }
        // No line has the number 0, so it stands for a key that is not in the file.
        return 0;
    }

    QStringList UnknownKeys() const
    {
        // Each name appears once, since Read has already refused files with repeated keys.
        QStringList unknown;
        for (const TKeyPlace& place : places_) {
            if (!IsKnownKey(place.key))
                unknown << place.key;
        }
        return unknown;
    }

    QString fileName_;
    QJsonObject object_;
    std::vector<TKeyPlace> places_;
};

} // namespace

TDataFileReading ReadDataFile(const QByteArray& bytes, const QString& name)
{
    const QString fileName = VisibleText(name);
    if (bytes.size() > kDataFileSizeLimit)
        return Refused(Say(Messages::kTooLarge).arg(fileName));
    if (const int line = FirstLineNotUtf8(bytes))
        return Refused(Say(Messages::kNotUtf8).arg(fileName, QString::number(line)));
    // From here on offsets count from the text without the mark, so LineAt must be given json and
    // not bytes. The mark holds no line feed, so line numbers stay those of the file.
    const QByteArray json = WithoutByteOrderMark(bytes);
    if (const std::optional<qsizetype> lax = FindLaxJson(json))
        return Refused(Say(Messages::kNotJson).arg(fileName, QString::number(LineAt(json, *lax))));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return Refused(Say(Messages::kNotJson).arg(fileName, QString::number(LineAt(json, error.offset))));
    // A missing format key gives an undefined value, which differs from the name, so this one test
    // covers both an absent and a wrong format.
    if (!document.isObject()
        || document.object().value(QLatin1String(kFormat)) != QJsonValue(QLatin1String(kFormatName)))
        return Refused(Say(Messages::kNotThisFormat).arg(fileName));
    return TKeyedFile(fileName, json, document.object()).Read();
}

TDataFileReading ReadDataFile(const QString& path)
{
    const QString fileName = VisibleText(QDir::toNativeSeparators(path));
    const QFileInfo info(path);
    if (!info.exists())
        return Refused(Say(Messages::kNotFound).arg(fileName));
    if (info.isFile() && info.size() > kDataFileSizeLimit)
        return Refused(Say(Messages::kTooLarge).arg(fileName));
    // A folder, a pipe or a device is no data file; a pipe would also hold the
    // reader until something writes into it.
    QFile file(path);
    // isFile() has to stay on the left, so that open() is not reached for a pipe.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Refused(Say(Messages::kCannotRead).arg(fileName));
    // Read one byte past the limit: a file that grows, or is no plain file, must not be read whole.
    const QByteArray bytes = file.read(kDataFileSizeLimit + 1);
    // A failed read can return fewer bytes or none, just as a short file does; only the error
    // state tells them apart.
    if (file.error() != QFileDevice::NoError)
        return Refused(Say(Messages::kCannotRead).arg(fileName));
    // A read that reached 1048577 bytes is refused there as too large.
    return ReadDataFile(bytes, fileName);
}
