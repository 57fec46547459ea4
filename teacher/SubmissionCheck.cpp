/*
 * Holds handed-in files against the issued set and gives each assignment one row with a verdict.
 * CheckSubmissions asks TChecker::Target which row a file belongs to, then TChecker::Verdict how
 * it compares; files without a row are listed at the end. Verdict looks at the input data first,
 * and only a report whose data agree goes on to have its result compared. Expected results come
 * from running the same grading on the inputs, and the checker keeps them per row.
 */
#include "SubmissionCheck.h"

#include <algorithm>

#include "CatalogueValues.h"
#include "datafile/InputLabels.h"
#include "design/Maindef.h"
#include "design/NumberText.h"
#include "design/ResultColumns.h"
#include "Grading.h"
#include "mainwindow/ResultTexts.h"

namespace {

// The result of one run as texts. Inputs the grading does not accept leave both texts empty.
struct TResult {
    bool accepted = false;
    QString best;
    QString quality;
};

TResult ResultOf(const TInputTexts& inputs)
{
    // Grade has to run first: the number and K are read from what the run leaves behind, not from
    // its return value, so they are copied into texts before another run can replace them.
    if (!Grade(inputs).accepted)
        return {};
    return {true, QString::number(BestVariant), QString::fromStdString(ResultCellFor(ResultColumn::Quality, BestVariant))};
}

// "1,5" and "1.50" are the same value typed two ways.
bool SameValue(const QString& a, const QString& b)
{
    // Equal texts need no parsing, so two empty fields agree, and so do two copies of a text that
    // is no number.
    if (a == b)
        return true;
    try {
        // A blank field never equals a filled one. When ParseDecimal throws on either text, the
        // values count as different.
        return !a.trimmed().isEmpty() && !b.trimmed().isEmpty()
               && ParseDecimal(a.toStdString()) == ParseDecimal(b.toStdString());
    } catch (...) {
        return false;
    }
}

QString Quoted(const QString& text)
{
    return QStringLiteral("«") + text + QStringLiteral("»");
}

QString Normalised(const QString& name)
{
    // The letter is replaced after case folding, so the capital Ё is covered too: "  ЁЛКА   А"
    // becomes "елка а".
    return name.simplified().toCaseFolded().replace(u'ё', u'е');
}

// The assignment whose student the report names, when that is one of the set.
std::optional<size_t> NamedStudent(const std::vector<TIssuedAssignment>& set, const QString& author)
{
    const QString wanted = Normalised(author);
    if (wanted.isEmpty())
        return std::nullopt;
    std::vector<size_t> bySurname;
    for (size_t i = 0; i < set.size(); ++i) {
        const QString name = Normalised(set[i].record.student);
        if (name.isEmpty())
            continue;
        // A full match wins at once, even if rows with the same first word were collected before
        // it.
        if (name == wanted)
            return i;
        if (name.section(u' ', 0, 0) == wanted.section(u' ', 0, 0))
            bySurname.push_back(i);
    }
    // The first word alone decides only when a single row has it; with two namesakes in the set
    // nobody is named.
    if (bySurname.size() == 1)
        return bySurname.front();
    return std::nullopt;
}

std::optional<size_t> SetWithSameInputs(const std::vector<TIssuedAssignment>& set, const TInputTexts& inputs)
{
    // If two rows held the same inputs, the lower one would be returned.
    for (size_t i = 0; i < set.size(); ++i)
        if (SameIssuedInputs(set[i].record, set[i].inputs, inputs))
            return i;
    return std::nullopt;
}

// Keeps a reference to the set, which must outlive it. Target has to be called before Verdict,
// since it supplies the row and lets through only submissions that have inputs.
class TChecker {
public:
    explicit TChecker(const std::vector<TIssuedAssignment>& set) : set_(set), keys_(set.size()) {}

    // The row of the set a submission answers; none for one of no assignment of it.
    std::optional<size_t> Target(const TSubmission& s, QStringList& notes) const
    {
        if (!s.inputs)
            return std::nullopt;
        std::optional<size_t> target;
        // The first assignment speaks for the group and seed of the whole set, so the set must not
        // be empty.
        const TAssignmentRecord& first = set_.front().record;
        if (s.record) {
            // The number is tested against 1 before the cast; a negative one would otherwise turn
            // into a huge unsigned value.
            if (s.record->group != first.group || s.record->seed != first.seed || s.record->number < 1
                || static_cast<size_t>(s.record->number) > set_.size()) {
                notes << QStringLiteral("задание № %1 группы %2 (зерно %3)")
                             .arg(QString::number(s.record->number), Quoted(s.record->group), s.record->seed);
                return std::nullopt;
            }
            // Assignment 3 is row 2: this relies on the set standing in the order of its numbers,
            // starting at 1.
            target = static_cast<size_t>(s.record->number) - 1;
        } else {
            target = SetWithSameInputs(set_, *s.inputs);
            if (!target) {
                notes << QStringLiteral("без записи о задании, и данные не совпадают ни с одним заданием");
                return std::nullopt;
            }
            notes << QStringLiteral("%1: без записи о задании").arg(QString::fromStdString(s.shown));
        }
        // The name in a report outweighs the assignment it was made from. A report on assignment 5
        // that names the student of row 1 is moved to row 1, where Verdict recognises the inputs
        // of row 4 and reports differing data.
        if (s.isReport) {
            const std::optional<size_t> named = NamedStudent(set_, s.author);
            if (named && *named != *target) {
                notes << QStringLiteral("%1: студент %2 сдал отчёт по заданию № %3 (%4)")
                             .arg(QString::fromStdString(s.shown), Quoted(s.author),
                                  QString::number(*target + 1), set_[*target].record.student);
                target = named;
            }
        }
        return target;
    }

    // The verdict of one submission for row i, its notes added.
    const char* Verdict(size_t i, const TSubmission& s, QStringList& notes)
    {
        const QString file = QString::fromStdString(s.shown) + QStringLiteral(": ");
        const TIssuedAssignment& issued = set_[i];
        bool dataDiffer = false;
        // A code that does not match settles the verdict as differing data, even when each field
        // below agrees. An empty code only adds a note and leaves the verdict to the fields.
        if (s.record && !s.record->checkCode.isEmpty() && !CodeMatches(*s.record, *s.inputs)) {
            notes << file + QStringLiteral("файл изменён вне программы: код проверки не сходится");
            dataDiffer = true;
        }
        if (s.record && s.record->checkCode.isEmpty())
            notes << file + QStringLiteral("исходные данные изменены в программе после выдачи");
        // The look-ups of a task-only assignment are issued empty, so the values expected there
        // are taken from the catalogue.
        const TInputTexts catalogue = WithCatalogueValues(issued.inputs);
        QStringList changed;
        QStringList lookedUp;
        QStringList labels;
        for (const TInputLabel& label : InputLabels) {
            const QString given = (*s.inputs).*label.text;
            // An issued field is compared with what was handed out, any other with the catalogue.
            // The two kinds are listed apart in the notes, while labels collects both.
            const bool fixed = IsIssuedField(issued.record, label.text);
            const QString wanted = fixed ? issued.inputs.*label.text : catalogue.*label.text;
            if (SameValue(wanted, given))
                continue;
            (fixed ? changed : lookedUp)
                << QStringLiteral("%1 %2, сдано %3").arg(QString::fromUtf8(label.heading), Quoted(wanted), Quoted(given));
            labels << QString::fromUtf8(label.heading);
        }
        // Another student's data are named as such, their fields by label alone.
        const std::optional<size_t> other = SetWithSameInputs(set_, *s.inputs);
        // This comes before the lists of values are written, so the note shows which fields differ
        // but not the values that were expected in them.
        if (other && *other != i) {
            notes << file + QStringLiteral("это данные задания № %1 (%2), не как выдано: %3")
                                .arg(QString::number(*other + 1), set_[*other].record.student,
                                     labels.join(QStringLiteral("; ")));
            return kDataDiffer;
        }
        if (!changed.isEmpty())
            notes << file + QStringLiteral("не как выдано: ") + changed.join(QStringLiteral("; "));
        if (!lookedUp.isEmpty())
            notes << file + QStringLiteral("не как в справочнике: ") + lookedUp.join(QStringLiteral("; "));
        // labels is non-empty exactly when one of the two lists is.
        if (dataDiffer || !labels.isEmpty())
            return kDataDiffer;
        if (!s.isReport)
            return kRight;
        return ReportVerdict(i, s, file, notes);
    }

private:
    // Four comparisons in a fixed order, the first failure ending the check: the pages show a
    // result, it equals the one in the metadata, the report's own inputs lead to it, and the key
    // agrees. Each step relies on the one before, so a note names the earliest point where the
    // report departs.
    const char* ReportVerdict(size_t i, const TSubmission& s, const QString& file, QStringList& notes)
    {
        if (s.shownBest.isEmpty() || s.shownQuality.isEmpty()) {
            notes << file + QStringLiteral("на страницах отчёта нет раздела наилучшего варианта с K");
            return kWrongResult;
        }
        // These are compared as texts, not as values: 0.84 and 0.840 would count as different.
        if (s.shownBest != s.carriedBest || s.shownQuality != s.carriedQuality) {
            notes << file + QStringLiteral("числа отчёта изменены: показаны вариант № %1 и K = %2, "
                                           "программа записала № %3 и K = %4")
                                .arg(s.shownBest, s.shownQuality, s.carriedBest, s.carriedQuality);
            return kWrongResult;
        }
        // The run is repeated on the inputs the report carries, which shows whether its numbers
        // belong to them.
        const TResult own = ResultOf(*s.inputs);
        if (!own.accepted || own.best != s.carriedBest || own.quality != s.carriedQuality) {
            notes << file + QStringLiteral("отчёт сделан не по тем данным, которые он несёт: по ним "
                                           "вариант № %1 и K = %2")
                                .arg(own.best, own.quality);
            return kWrongResult;
        }
        const TResult& key = Key(i);
        if (key.best != s.shownBest || key.quality != s.shownQuality) {
            notes << file + QStringLiteral("в ключе вариант № %1 и K = %2").arg(key.best, key.quality);
            return kWrongResult;
        }
        return kRight;
    }

    // Works out the key of a row when it is first needed and keeps it for later reports on that
    // row. The reference stays valid because keys_ is never resized.
    const TResult& Key(size_t i)
    {
        if (!keys_[i])
            keys_[i] = ResultOf(set_[i].record.taskOnly ? WithCatalogueValues(set_[i].inputs) : set_[i].inputs);
        return *keys_[i];
    }

    const std::vector<TIssuedAssignment>& set_;
    // One slot for each row of the set. An empty slot means not yet worked out, which differs from
    // a stored result that was not accepted.
    std::vector<std::optional<TResult>> keys_;
};

// The worse verdict of two: wrong data before a wrong result before right.
const char* Worse(const char* a, const char* b)
{
    // Verdicts are compared by address, so callers must pass the constants themselves and not a
    // copy of their text.
    for (const char* verdict : {kDataDiffer, kWrongResult})
        if (a == verdict || b == verdict)
            return verdict;
    return kRight;
}

} // namespace

// Row i of the result belongs to set[i] throughout the loop, which lets the index from Target
// select the row directly.
std::vector<TCheckRow> CheckSubmissions(const std::vector<TIssuedAssignment>& set,
                                        const std::vector<TSubmission>& submissions)
{
    std::vector<TCheckRow> rows;
    for (const TIssuedAssignment& issued : set)
        rows.push_back({QString::number(issued.record.number), issued.record.student, {}, {}, kNotHandedIn});
    // Kept apart until the end, so that adding one neither moves the rows nor breaks the reference
    // taken into them.
    std::vector<TCheckRow> strangers;
    TChecker checker(set);
    for (const TSubmission& s : submissions) {
        QStringList notes;
        // A file that could not be read as a work skips Target, and its fault becomes the note.
        const std::optional<size_t> target = s.fault.isEmpty() ? checker.Target(s, notes) : std::nullopt;
        if (!target) {
            TCheckRow& row = strangers.emplace_back();
            row.student = s.record ? s.record->student : QString();
            row.files << QString::fromStdString(s.shown);
            row.notes << (s.fault.isEmpty() ? notes : QStringList{s.fault});
            row.verdict = kNotThisGroup;
            continue;
        }
        TCheckRow& row = rows[*target];
        row.files << QString::fromStdString(s.shown);
        row.notes << notes;
        const char* verdict = checker.Verdict(*target, s, row.notes);
        // The first file replaces the initial verdict, later ones can only worsen it: right, then
        // a wrong result, then right again stays a wrong result.
        row.verdict = row.verdict == kNotHandedIn ? verdict : Worse(row.verdict, verdict);
    }
    rows.insert(rows.end(), strangers.begin(), strangers.end());
    return rows;
}
