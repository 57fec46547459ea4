// The report's modal windows scripted: the answers of the dialog of name and
// group, what is done in the preview instead of its modal run, and the answer
// of the print dialog.
#pragma once

#include <QPrinter>

#include <functional>
#include <vector>

#include "report/ReportDialogs.h"
#include "report/ReportPreview.h"

class FakeReportDialogs : public IReportDialogs {
public:
    // The name and group typed; cancelled when false.
    bool studentAccepted = true;
    TStudent typedStudent;
    // What the dialog showed before the answer, one entry per opening.
    std::vector<TStudent> studentsShown;
    // Done with the preview in place of its modal run.
    std::function<void(TReportPreview&)> inPreview;
    int previews = 0;
    // Prepares the printer as the print dialog would; cancelled when empty.
    std::function<void(QPrinter&)> choosePrinter;
    int printDialogs = 0;

    bool AskStudent(QWidget*, TStudent& student) override
    {
        studentsShown.push_back(student);
        if (!studentAccepted)
            return false;
        student = typedStudent;
        return true;
    }
    void ShowPreview(TReportPreview& preview) override
    {
        ++previews;
        if (inPreview)
            inPreview(preview);
    }
    bool AskPrinter(QWidget*, QPrinter& printer, IPrintSystem&) override
    {
        ++printDialogs;
        if (!choosePrinter)
            return false;
        choosePrinter(printer);
        return true;
    }
};
