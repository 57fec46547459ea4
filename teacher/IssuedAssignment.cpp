/*
 * Loads a folder of issued assignments as one whole set or not at all. ReadIssuedSet reads the
 * data files, sorts them by number and checks that they belong together; at the first trouble it
 * fills fault and returns an empty vector, so an empty result means failure.
 */
#include "IssuedAssignment.h"

#include <algorithm>

#include "datafile/DataFile.h"
#include "FileSources.h"

std::vector<TIssuedAssignment> ReadIssuedSet(const std::string& folder, std::string& fault)
{
    std::vector<TIssuedAssignment> set;
    const TFileSource place = SourceOf(folder);
    if (!IsFolder(place.path)) {
        fault = "папки выданных заданий «" + place.shown + "» нет";
        return {};
    }
    for (const TFileSource& source : FilesIn(place.path, {std::string(".") + kDataFileSuffix}, false)) {
        const TDataFileReading reading = ReadDataFileAt(source);
        if (!reading.inputs || !reading.assignment) {
            fault = reading.inputs ? "в папке выданных заданий файл «" + source.shown + "» без записи о задании"
                                   : reading.message.toStdString();
            return {};
        }
        set.push_back({*reading.assignment, *reading.inputs, QString::fromStdString(source.shown)});
    }
    if (set.empty()) {
        fault = "в папке «" + place.shown + "» нет выданных заданий";
        return {};
    }
    // The files come in order of name, where "10" precedes "2"; the check below needs the order of
    // numbers.
    std::sort(set.begin(), set.end(), [](const TIssuedAssignment& a, const TIssuedAssignment& b) {
        return a.record.number < b.record.number;
    });
    const TAssignmentRecord& first = set.front().record;
    for (size_t i = 0; i < set.size(); ++i) {
        const TAssignmentRecord& record = set[i].record;
        // Numbers must run 1, 2, 3 without a gap or repeat: both 1, 2, 4 and 1, 2, 2 fail at the
        // third.
        if (record.group != first.group || record.seed != first.seed || record.number != static_cast<int>(i) + 1) {
            fault = "в папке «" + place.shown + "» задания не одного набора (группа, зерно или номера не сходятся)";
            return {};
        }
    }
    return set;
}
