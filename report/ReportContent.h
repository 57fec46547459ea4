// What the lab report holds: the student, the inputs as typed, the results
// table, the best variant with its derivations, the chart and the reference
// table. Gathered when the student asks for the report; the painting reads
// nothing else.
#pragma once

#include <QDate>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "chart/ChartPage.h"

namespace Ui {
class TEnterDlg;
}
class TPnGraph;

// What the program cannot know: each may stay empty.
struct TStudent {
    QString name;
    QString group;
    QString conclusions; // lines parted by '\n'
};

// One input of a wizard page: its label (group and unit included) and its text
// as typed, or the text of the list entry chosen.
struct TInputRow {
    QString label;
    QString text;
};

struct TInputSection {
    QString caption; // the wizard page's caption
    std::vector<TInputRow> rows;
};

// The data pages of the wizard as the run that gave the results left them.
struct TWizardRecord {
    std::vector<TInputSection> sections;
    // The drawing area of the variants' sketch and its font.
    QSize sketchArea;
    QFont sketchFont;
};
TWizardRecord RecordWizardInputs(const Ui::TEnterDlg& form);

// The derivation of one computed column for the best variant.
struct TDerivation {
    QString column; // the column's heading without its widening blanks
    QStringList lines;
};

struct TReportContent {
    QDate date;
    TStudent student;
    TWizardRecord wizard;

    // The results table: the headings (blanks included) and one row per variant.
    QStringList headings;
    std::vector<QStringList> rows;
    int bestVariant = 0; // 1..rows.size()
    QStringList normalizedValues; // mass, volume, failure intensity

    std::vector<TDerivation> derivations;

    // The chart as the page "График" shows it, restyled for black and white
    // paper; null while no package pair has been chosen there.
    std::shared_ptr<TPnGraph> chart;
    TChartPage::TShownChart shownChart;

    // The reference table: title and value of each row.
    std::vector<std::pair<QString, QString>> reference;
};

// The report of the results in the design store.
TReportContent CollectReport(const TWizardRecord& wizard, const TStudent& student, const TChartPage& chartPage,
                             QDate date);
