// assign: a group's assignments as data files, and their inputs for a handout.
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "AssignmentSet.h"
#include "Commands.h"
#include "Csv.h"
#include "datafile/DataFile.h"
#include "datafile/InputLabels.h"
#include "design/Maindef.h"

namespace {

const char kHandoutName[] = "assignments.csv";

std::string Shown(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

// Number 7 of 30 is variant-07.lr1, of 1000 variant-0007.lr1: the names sort in
// the order of the numbers.
QString AssignmentFileName(int32_t number, int32_t count)
{
    const int width = std::max<int>(2, static_cast<int>(IntText(count).size()));
    return QStringLiteral("variant-%1.%2").arg(number, width, 10, QLatin1Char('0')).arg(QLatin1String(kDataFileSuffix));
}

std::string HandoutText(const std::vector<TInputTexts>& set, int32_t count)
{
    TTextRow headings{"№", "Файл"};
    for (const TInputLabel& column : InputLabels)
        headings.emplace_back(column.heading);
    std::string text = CsvRow(headings);
    for (int32_t number = 1; number <= count; ++number) {
        const TInputTexts& inputs = set[static_cast<size_t>(number - 1)];
        TTextRow row{IntText(number), AssignmentFileName(number, count).toStdString()};
        for (const TInputLabel& column : InputLabels)
            row.push_back((inputs.*column.text).toStdString());
        text += CsvRow(row);
    }
    return text;
}

// Empty when written whole, else why not; a file cut short is not left behind.
// The files are new, in a folder that was empty, and the seed makes them again,
// so they are not synced to the disk one by one as the program saves a student's
// file (a thousand syncs take longer than all the rest of the work).
std::string WriteNewFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush())
        return {};
    const std::string fault = "не удалось записать файл «" + Shown(path) + "»: " + file.errorString().toStdString();
    if (file.isOpen())
        file.remove();
    return fault;
}

// Earlier assignments are never overwritten: their handouts may be out already,
// and a smaller group would leave some of the old files beside the new ones.
std::string UnusableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return "«" + Shown(folder) + "» - это не папка";
    if (info.exists() && !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return "папка «" + Shown(folder) + "» не пуста: задания пишутся только в новую или пустую папку";
    if (!QDir().mkpath(folder))
        return "не удалось создать папку «" + Shown(folder) + "»";
    return {};
}

} // namespace

TExitStatus RunAssign(const TAssignRequest& request, std::ostream& err)
{
    const QString folder = QFile::decodeName(request.folder.c_str());
    if (const std::string fault = UnusableFolder(folder); !fault.empty()) {
        Complain(err, fault);
        return kBadInput;
    }
    const std::vector<TInputTexts> set = DrawAssignmentSet(request.count, request.seed);
    const QDir dir(folder);
    std::vector<std::pair<QString, QByteArray>> files;
    for (int32_t number = 1; number <= request.count; ++number)
        files.emplace_back(AssignmentFileName(number, request.count),
                           WriteDataFile(set[static_cast<size_t>(number - 1)]));
    files.emplace_back(QString::fromLatin1(kHandoutName), QByteArray::fromStdString(HandoutText(set, request.count)));
    for (const auto& [name, bytes] : files) {
        if (const std::string fault = WriteNewFile(dir.filePath(name), bytes); !fault.empty()) {
            Complain(err, fault);
            return kBadInput;
        }
    }
    return kAllWell;
}
