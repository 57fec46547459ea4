// The main window with the worked example finished and its chart drawn, the
// report's windows scripted, and poppler's tools to read a PDF back.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "FakeReportDialogs.h"
#include "tests/mainwindow/MainFormFixture.h"
#include "report/ReportLayout.h"

// The conclusions the student types in the fixture: two paragraphs.
extern const QString TypedConclusions;

class ReportTest : public MainFormTest {
protected:
    void SetUp() override;

    // The worked example through the wizard, then the chart page's first pair
    // for 10 x 10 ICs.
    void FinishWorkedExample();
    // These inputs through the wizard, then the chart page's pair at this
    // position for 10 x 10 ICs.
    void FinishWith(const TWizardInputs& inputs, int pair);
    // Another pair of the chart page for the results shown.
    void ChoosePair(int pair);
    // «Отчёт...», then «Сохранить в PDF...» in the preview with these answers
    // of the file chooser.
    void SaveReport(const QStringList& chosenPaths);
    // The report of the results shown, as the command gathers it.
    TReportContent ReportShown();

    FakeReportDialogs dialogs;
    QTemporaryDir folder;
};

// The worked example built as a book («Книжная»).
TWizardInputs BookInputs();
// The worked example with numbers typed to many digits, and a spacing of 7.3,
// which the computation keeps as 7.30000000000291.
TWizardInputs LongNumberInputs();

// The layout as the PDF writer measures it.
TReportLayout LayoutOnPdf(const TReportContent& report);

// The standard output of a poppler tool; a failed run fails the test.
QString RunTool(const QString& program, const QStringList& arguments);
// Runs of blanks and line breaks as one blank, so that texts compare however
// the reader spaced them.
QString Collapsed(const QString& text);
