// answers: the best variant of each data file, for grading the reports.
#include <QDir>
#include <QFileInfo>

#include "AnswerRow.h"
#include "Commands.h"
#include "datafile/DataFile.h"
#include "Grading.h"
#include "TextTable.h"

namespace {

struct TDataFileSource {
    QString path;
    std::string shown; // as the teacher named it, or the folder and the name
};

// A folder stands for its data files, in the order of their names.
bool AddSources(const std::string& argument, std::vector<TDataFileSource>& sources, std::ostream& err)
{
    const QString path = QFile::decodeName(argument.c_str());
    if (!QFileInfo(path).isDir()) {
        sources.push_back({path, argument});
        return true;
    }
    const QDir dir(path);
    const QStringList names = dir.entryList({QStringLiteral("*.") + QLatin1String(kDataFileSuffix)},
                                            QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        Complain(err, "в папке «" + argument + "» нет файлов данных ." + kDataFileSuffix);
        return false;
    }
    for (const QString& name : names)
        sources.push_back({dir.filePath(name), QDir::toNativeSeparators(dir.filePath(name)).toStdString()});
    return true;
}

// The wizard's message keeps its line breaks, each further line indented under the file.
std::string RefusalText(const std::string& file, const TGrading& grading)
{
    std::string text = file + ": мастер не примет исходные данные (" + grading.refusedPage + "):";
    std::string line;
    for (const char c : grading.message + '\n') {
        if (c == '\n') {
            text += "\n  " + line;
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return text;
}

} // namespace

TExitStatus RunAnswers(const TAnswersRequest& request, std::ostream& out, std::ostream& err)
{
    TExitStatus status = kAllWell;
    std::vector<TDataFileSource> sources;
    for (const std::string& argument : request.paths)
        if (!AddSources(argument, sources, err))
            status = kBadInput;

    std::vector<TTextRow> rows{AnswerHeadings()};
    for (const TDataFileSource& source : sources) {
        const TDataFileReading reading = ReadDataFile(source.path);
        if (!reading.inputs) {
            Complain(err, reading.message.toStdString());
            status = kBadInput;
            continue;
        }
        // Keys of a newer program are passed over, as the program does.
        if (!reading.message.isEmpty())
            Complain(err, reading.message.toStdString());
        const TGrading grading = Grade(*reading.inputs);
        if (!grading.accepted) {
            Complain(err, RefusalText(source.shown, grading));
            status = kBadInput;
            continue;
        }
        rows.push_back(AnswerRow(source.shown));
    }

    if (request.csv) {
        for (const TTextRow& row : rows)
            out << CsvRow(row);
    } else {
        out << AlignedTable(rows);
    }
    return status;
}
