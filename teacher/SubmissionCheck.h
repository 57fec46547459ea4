// check: each student's submissions held against the assignment issued to
// them and against its key, with one verdict per student.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "datafile/AssignmentRecord.h"
#include "datafile/InputTexts.h"
#include "IssuedAssignment.h"

inline constexpr char kRight[] = "верно";
inline constexpr char kDataDiffer[] = "расхождение в данных";
inline constexpr char kWrongResult[] = "неверный результат";
inline constexpr char kNotHandedIn[] = "не сдано";
inline constexpr char kNotThisGroup[] = "не из этой группы";

// One file handed in, as read.
struct TSubmission {
    std::string shown;
    QString fault; // why it is no work of this program; the rest is empty then
    bool unreadable = false; // not there, or no file that can be read
    std::optional<TInputTexts> inputs;
    std::optional<TAssignmentRecord> record;
    bool isReport = false;
    QString author;                     // the student the report names
    QString carriedBest, carriedQuality; // what its metadata says it showed
    QString shownBest, shownQuality;     // what its pages show
};

struct TCheckRow {
    QString number; // the assignment's, empty for a submission of no assignment
    QString student;
    QStringList files;
    QStringList notes;
    const char* verdict = kNotHandedIn;
};

// The rows in the set's order, then one per submission that answers none of it.
std::vector<TCheckRow> CheckSubmissions(const std::vector<TIssuedAssignment>& set,
                                        const std::vector<TSubmission>& submissions);
