// Writing a data file: the keys in the order of the wizard's pages, one a line,
// so that two files compare line by line.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include "DataFile.h"
#include "DataFileKeys.h"
#include "DataFileMessages.h"

namespace {

// Quotes and escapes a text as JSON does; letters beyond ASCII stay as they are.
QByteArray Quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray Entry(const char* key, const QByteArray& value)
{
    return QByteArray("    \"") + key + "\": " + value;
}

} // namespace

QByteArray WriteDataFile(const TInputTexts& inputs, const std::optional<TAssignmentRecord>& record)
{
    using namespace DataFileKeys;
    QByteArrayList entries{Entry(kFormat, Quoted(QString::fromLatin1(kFormatName))),
                           Entry(kVersion, QByteArray::number(kCurrentVersion))};
    if (record) {
        entries << Entry(kAssignmentGroup, Quoted(record->group))
                << Entry(kAssignmentNumber, QByteArray::number(record->number))
                << Entry(kAssignmentStudent, Quoted(record->student))
                << Entry(kAssignmentSeed, Quoted(record->seed))
                << Entry(kAssignmentTaskOnly, record->taskOnly ? "true" : "false")
                << Entry(kAssignmentCode, Quoted(record->checkCode));
    }
    for (const TInputKey& key : kInputs)
        entries << Entry(key.name, Quoted(inputs.*key.text));
    return "{\n" + entries.join(",\n") + "\n}\n";
}

QString SaveDataFile(const QString& path, const TInputTexts& inputs, const std::optional<TAssignmentRecord>& record)
{
    const QByteArray bytes = WriteDataFile(inputs, record);
    QSaveFile file(path);
    // Unbuffered: when the disk fills up, a buffered write reports the whole
    // text written and the commit then puts a cut-off file in place of the old one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
        && file.commit())
        return {};
    return QString::fromUtf8(DataFileMessages::kNotSaved).arg(QDir::toNativeSeparators(path));
}
