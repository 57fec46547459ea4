// answers: the best variant of each data file, for grading the reports.
#include "AnswerRow.h"
#include "AnswerDetails.h"
#include "Commands.h"
#include "FileSources.h"
#include "Grading.h"
#include "Printable.h"
#include "TextTable.h"

namespace fs = std::filesystem;

namespace {

// A folder stands for its data files, in the order of their names.
bool AddSources(const std::string& argument, std::vector<TFileSource>& sources, std::ostream& err)
{
    const fs::path path(argument);
    // Anything that is not a folder goes through unchecked; if it cannot be read, RunAnswers says
    // so when its turn comes.
    if (!IsFolder(path)) {
        sources.push_back({path, ShownBytes(argument)});
        return true;
    }
    const std::vector<TFileSource> files = FilesIn(path, {std::string(".") + kDataFileSuffix}, false);
    if (files.empty()) {
        Complain(err, "в папке «" + ShownBytes(argument) + "» нет файлов данных ." + kDataFileSuffix);
        return false;
    }
    sources.insert(sources.end(), files.begin(), files.end());
    return true;
}

} // namespace

TExitStatus RunAnswers(const TAnswersRequest& request, std::ostream& out, std::ostream& err)
{
    // Once set to kBadInput the status stays so, but the walk goes on: one bad argument or file
    // does not cost the others their answers.
    TExitStatus status = kAllWell;
    std::vector<TFileSource> sources;
    for (const std::string& argument : request.paths)
        if (!AddSources(argument, sources, err))
            status = kBadInput;

    std::vector<TTextRow> rows{AnswerHeadings()};
    // Collected apart from the rows, so that the details follow the whole key table instead of
    // breaking it up.
    std::string details;
    for (const TFileSource& source : sources) {
        const TDataFileReading reading = ReadDataFileAt(source);
        if (!reading.inputs) {
            Complain(err, reading.message.toStdString());
            status = kBadInput;
            continue;
        }
        // Keys of a newer program are passed over, as the program does.
        if (!reading.message.isEmpty())
            Complain(err, reading.message.toStdString());
        // Grade leaves its results in the design store, where AnswerRow and AnswerDetails read
        // them. Both must therefore run before the next file is graded.
        const TGrading grading = Grade(KeyInputs(reading));
        if (!grading.accepted) {
            Complain(err, RefusalText(source.shown, grading));
            status = kBadInput;
            continue;
        }
        rows.push_back(AnswerRow(source.shown));
        if (request.details)
            details += AnswerDetails(source.shown, request.form);
    }
    // The tables go out in one piece after the last file. If no file was accepted, the heading row
    // is still printed.
    out << TableText(rows, request.form) << details;
    return status;
}
