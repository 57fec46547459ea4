// check: a group's submissions, data files and report PDFs, against the set
// that assign issued.
#include "Commands.h"
#include "Csv.h"
#include "FileSources.h"
#include "IssuedAssignment.h"
#include "ReportReading.h"
#include "SubmissionCheck.h"

namespace fs = std::filesystem;

namespace {

// A report is told by what it is, not by its name: a renamed PDF is still one.
TSubmission ReadSubmission(const TFileSource& source)
{
    TSubmission s;
    s.shown = source.shown;
    QString fault;
    const std::optional<QByteArray> bytes = ReadSmallFile(source, kReportSizeLimit, kReportTooLarge, fault);
    if (!bytes) {
        s.fault = fault;
        s.unreadable = true;
        return s;
    }
    s.isReport = bytes->startsWith("%PDF-");
    TDataFileReading data;
    if (s.isReport) {
        const TReportReading report = ReadReport(*bytes, source.shown);
        if (!report.fault.isEmpty()) {
            s.fault = report.fault;
            return s;
        }
        data = report.data;
        s.author = report.carried.author;
        s.carriedBest = report.carried.bestVariant;
        s.carriedQuality = report.carried.quality;
        s.shownBest = report.shownBest;
        s.shownQuality = report.shownQuality;
    } else {
        data = ReadDataFile(*bytes, QString::fromStdString(source.shown));
    }
    if (!data.inputs) {
        s.fault = data.message;
        return s;
    }
    s.inputs = data.inputs;
    s.record = data.assignment;
    return s;
}

std::vector<TFileSource> Submissions(const std::vector<std::string>& paths)
{
    std::vector<TFileSource> sources;
    for (const std::string& argument : paths) {
        if (IsFolder(argument)) {
            const std::vector<TFileSource> files = FilesIn(argument, {std::string(".") + kDataFileSuffix, ".pdf"}, true);
            sources.insert(sources.end(), files.begin(), files.end());
        } else {
            sources.push_back(SourceOf(argument));
        }
    }
    return sources;
}

// The fields of a note stand apart by ";" (the labels hold commas), the notes by "|".
TTextRow RowText(const TCheckRow& row)
{
    return {row.number.toStdString(), row.student.toStdString(), row.verdict,
            (row.files.isEmpty() ? QStringLiteral("не сдано") : row.files.join(QStringLiteral("; "))).toStdString(),
            row.notes.join(QStringLiteral(" | ")).toStdString()};
}

} // namespace

TExitStatus RunCheck(const TCheckRequest& request, std::ostream& out, std::ostream& err)
{
    std::string fault;
    const std::vector<TIssuedAssignment> set = ReadIssuedSet(request.issued, fault);
    if (set.empty()) {
        Complain(err, fault);
        return kBadInput;
    }
    // A file that is there but no work of this program gets its row; one that
    // cannot be read at all is told on stderr too.
    std::vector<TSubmission> submissions;
    for (const TFileSource& source : Submissions(request.paths)) {
        submissions.push_back(ReadSubmission(source));
        if (submissions.back().unreadable)
            Complain(err, submissions.back().fault.toStdString());
    }
    // Right only when every issued assignment has a right submission.
    TExitStatus status = kAllWell;
    std::vector<TTextRow> rows{{"№", "Студент", "Итог", "Сдано", "Замечания"}};
    for (const TCheckRow& row : CheckSubmissions(set, submissions)) {
        rows.push_back(RowText(row));
        if (!row.number.isEmpty() && row.verdict != kRight)
            status = kBadInput;
    }
    out << TableText(rows, request.form);
    return status;
}
