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
#include "ReportAssignment.h"
#include "wizard/InputRecord.h"

class TPnGraph;

// What the program cannot know: each may stay empty.
struct TStudent {
    QString name;
    QString group;
    QString conclusions; // lines parted by '\n'
};

// The derivation of one computed column for the best variant.
struct TDerivation {
    QString column; // the column's heading without its widening blanks
    QStringList lines;
};

struct TReportContent {
    QDate date;
    TStudent student;
    TWizardRecord wizard;
    TReportAssignment assignment;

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

// The two tables as the main window shows them: row 0 of the results is its
// headings, blanks included; the reference table as title and value.
struct TShownTables {
    QStringList headings;
    std::vector<QStringList> rows; // row k - 1 shows variant k
    std::vector<std::pair<QString, QString>> reference;
};

// The report of the results shown, with the best variant of the design store.
TReportContent CollectReport(const TWizardRecord& wizard, const TStudent& student, const TChartPage& chartPage,
                             const TShownTables& tables, QDate date);
