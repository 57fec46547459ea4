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
    // «Отчёт...», then «Сохранить в PDF...» in the preview with these answers
    // of the file chooser.
    void SaveReport(const QStringList& chosenPaths);
    // The report of the results shown, as the command gathers it.
    TReportContent ReportShown();

    FakeReportDialogs dialogs;
    QTemporaryDir folder;
};

// The layout as the PDF writer measures it.
TReportLayout LayoutOnPdf(const TReportContent& report);

// The standard output of a poppler tool; a failed run fails the test.
QString RunTool(const QString& program, const QStringList& arguments);
// Runs of blanks and line breaks as one blank, so that texts compare however
// the reader spaced them.
QString Collapsed(const QString& text);
