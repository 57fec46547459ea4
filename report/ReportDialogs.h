// The modal windows of the report, behind an interface: a test scripts them
// instead of sitting through their modal runs.
#pragma once

#include "ReportContent.h"

class IHelpViewer;
class IPrintSystem;
class QPrinter;
class QWidget;
class TReportPreview;

class IReportDialogs {
public:
    virtual ~IReportDialogs() = default;
    // The dialog of name and group, filled with the student's last answers;
    // false when cancelled.
    virtual bool AskStudent(QWidget* parent, TStudent& student) = 0;
    // Runs the preview until it is closed.
    virtual void ShowPreview(TReportPreview& preview) = 0;
    // The system's print dialog; false when cancelled.
    virtual bool AskPrinter(QWidget* parent, QPrinter& printer, IPrintSystem& printing) = 0;
};

// F1 in each window opens the help's section on it.
class QtReportDialogs : public IReportDialogs {
public:
    explicit QtReportDialogs(IHelpViewer& help) : help_(help) {}
    bool AskStudent(QWidget* parent, TStudent& student) override;
    void ShowPreview(TReportPreview& preview) override;
    bool AskPrinter(QWidget* parent, QPrinter& printer, IPrintSystem& printing) override;

private:
    IHelpViewer& help_;
};
