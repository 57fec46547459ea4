// The data pages of the wizard as a run left them: what the report prints of
// the inputs, with the size and font of the variants' sketch it redraws.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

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

struct TWizardRecord {
    std::vector<TInputSection> sections;
    // The drawing area of the variants' sketch and its font.
    QSize sketchArea;
    QFont sketchFont;
};
