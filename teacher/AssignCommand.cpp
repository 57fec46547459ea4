// assign: a group's assignments as data files, with their record, and their
// inputs for a handout.
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <random>

#include "AssignmentSet.h"
#include "CatalogueValues.h"
#include "Commands.h"
#include "Csv.h"
#include "datafile/DataFile.h"
#include "datafile/InputLabels.h"
#include "datafile/WorkFileNames.h"
#include "design/Maindef.h"
#include "Handout.h"
#include "IssuedAssignment.h"
#include "Roster.h"

namespace {

const char kListName[] = "assignments.csv";
const char kHandoutName[] = "handout.pdf";

std::string Shown(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

// Number 7 of 30 is variant-07.lr1, of 1000 variant-0007.lr1, or with a
// roster «07 Иванов И. И.lr1»: the names sort in the order of the numbers.
QString AssignmentFileName(const TAssignmentRecord& record, int32_t count)
{
    const int width = std::max<int>(2, static_cast<int>(IntText(count).size()));
    const QString number = QStringLiteral("%1").arg(record.number, width, 10, QLatin1Char('0'));
    const QString stem = record.student.isEmpty() ? QStringLiteral("variant-") + number
                                                  : SafeFileStem(number + u' ' + record.student);
    return stem + u'.' + QLatin1String(kDataFileSuffix);
}

std::string ListText(const std::vector<TIssuedAssignment>& set, TTableForm form)
{
    TTextRow headings{"№", "Группа", "Студент", "Зерно", "Код проверки", "Файл"};
    for (const TInputLabel& label : InputLabels)
        headings.emplace_back(label.heading);
    std::vector<TTextRow> rows{headings};
    for (const TIssuedAssignment& issued : set) {
        const TAssignmentRecord& record = issued.record;
        TTextRow row{IntText(record.number),      record.group.toStdString(),     record.student.toStdString(),
                     record.seed.toStdString(),   record.checkCode.toStdString(), issued.fileName.toStdString()};
        for (const TInputLabel& label : InputLabels)
            row.push_back((issued.inputs.*label.text).toStdString());
        rows.push_back(row);
    }
    return TableText(rows, form);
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

uint64_t DrawnSeed()
{
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

} // namespace

TExitStatus RunAssign(const TAssignRequest& request, std::ostream& err)
{
    QStringList roster;
    if (!request.roster.empty()) {
        std::string fault;
        const std::optional<QStringList> names = ReadRoster(request.roster, fault);
        if (!names) {
            Complain(err, fault);
            return kBadInput;
        }
        roster = *names;
    }
    const auto count = roster.isEmpty() ? request.count : static_cast<int32_t>(roster.size());
    const QString folder = QFile::decodeName(request.folder.c_str());
    if (const std::string fault = UnusableFolder(folder); !fault.empty()) {
        Complain(err, fault);
        return kBadInput;
    }
    // A drawn seed is told in the form --seed takes, so the set can be made again.
    const uint64_t seed = request.seed ? *request.seed : DrawnSeed();
    if (!request.seed)
        Complain(err, "зерно: --seed " + std::to_string(seed));

    const std::vector<TInputTexts> drawn = DrawAssignmentSet(count, seed);
    std::vector<TIssuedAssignment> set;
    for (int32_t number = 1; number <= count; ++number) {
        TIssuedAssignment& issued = set.emplace_back();
        issued.record.group = QString::fromStdString(request.group);
        issued.record.number = number;
        issued.record.student = roster.value(number - 1);
        issued.record.seed = QString::number(seed);
        issued.record.taskOnly = request.taskOnly;
        const TInputTexts& inputs = drawn[static_cast<size_t>(number - 1)];
        issued.inputs = request.taskOnly ? WithoutLookUps(inputs) : inputs;
        issued.record.checkCode = CheckCodeOf(issued.record, issued.inputs);
        issued.fileName = AssignmentFileName(issued.record, count);
    }

    const QDir dir(folder);
    std::vector<std::pair<QString, QByteArray>> files;
    for (const TIssuedAssignment& issued : set)
        files.emplace_back(issued.fileName, WriteDataFile(issued.inputs, issued.record));
    files.emplace_back(QString::fromLatin1(kListName),
                       QByteArray::fromStdString(ListText(set, request.russianCsv ? TTableForm::CsvRussian
                                                                                   : TTableForm::Csv)));
    files.emplace_back(QString::fromLatin1(kHandoutName), HandoutPdf(set));
    for (const auto& [name, bytes] : files) {
        if (const std::string fault = WriteNewFile(dir.filePath(name), bytes); !fault.empty()) {
            Complain(err, fault);
            return kBadInput;
        }
    }
    return kAllWell;
}
