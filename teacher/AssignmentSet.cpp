/*
 * Draws candidates from one seeded generator until enough of them are both new and fit for
 * grading.
 */
#include "AssignmentSet.h"

#include <set>

#include "AssignmentDraw.h"
#include "Grading.h"
#include "datafile/InputLabels.h"
#include "design/Maindef.h"

namespace {

// Everything a student types or chooses, so that equal keys are equal assignments.
QString KeyOf(const TInputTexts& inputs)
{
    // The line break after each field keeps neighbours apart: "1", "12" and "11", "2" would
    // otherwise give the same key.
    QString key;
    for (const TInputLabel& column : InputLabels)
        key += inputs.*column.text + u'\n';
    return key;
}

} // namespace

bool FitForGrading(const TInputTexts& inputs)
{
    // Grade has to come first: it fills the store that the other two tests read.
    return Grade(inputs).accepted && VariantCount >= kLeastVariantsPerAssignment && BestIsSingle();
}

std::vector<TInputTexts> DrawAssignmentSet(int32_t count, uint64_t seed)
{
    TSplitMix64 random(seed);
    std::vector<TInputTexts> set;
    std::set<QString> drawn;
    while (set.size() < static_cast<size_t>(count)) {
        TInputTexts candidate = DrawAssignment(random);
        // The key is recorded before grading, so a candidate once refused is not graded again when
        // it is drawn again.
        if (drawn.insert(KeyOf(candidate)).second && FitForGrading(candidate))
            set.push_back(std::move(candidate));
    }
    return set;
}
