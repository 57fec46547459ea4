// What leaving now would lose: results of which neither a report nor a data
// file has been saved since they were computed, and texts typed or choices made
// in the wizard since the last save or open.
#pragma once

#include <optional>

#include "datafile/InputTexts.h"

class TUnsavedWork {
public:
    // The wizard's texts as they start, or as last saved or opened.
    void KeepTexts(const TInputTexts& texts) { kept_ = texts; }
    bool TextsKept() const { return kept_.has_value(); }
    // Nothing is typed before the wizard's pages exist.
    bool TextsChanged(const TInputTexts& now) const { return kept_.has_value() && now != *kept_; }

    void ResultsComputed() { resultsSaved_ = false; }
    // A report saved as PDF or printed, or a data file saved.
    void ResultsSaved() { resultsSaved_ = true; }
    bool ResultsUnsaved() const { return !resultsSaved_; }

private:
    std::optional<TInputTexts> kept_;
    bool resultsSaved_ = true;
};
