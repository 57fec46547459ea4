// What a student types and chooses in the wizard, page by page; the defaults are
// the worked example (WorkedExampleTexts.h), whose choices are the first entries
// of their lists.
#pragma once

#include <QString>

#include "wizard/Enter2.h"
#include "wizard/EnterDlgForm.h"
#include "tests/datafile/WorkedExampleTexts.h"

struct TWizardInputs {
    QString icCount = WorkedExampleTexts().icCount;
    int package = 0; // position in the package list
    int pins = 0;    // position in the pins list
    QString icMass = WorkedExampleTexts().icMass;
    QString sizeX = WorkedExampleTexts().icSizeX;
    QString sizeY = WorkedExampleTexts().icSizeY;
    QString pitchX = WorkedExampleTexts().icPitchX;
    QString pitchY = WorkedExampleTexts().icPitchY;
    int construction = 0;
    QString thickness = WorkedExampleTexts().boardThickness;
    QString spacing = WorkedExampleTexts().cellSpacing;
    QString marginX = WorkedExampleTexts().marginX;
    int connector = 0;
    QString connectorMass = WorkedExampleTexts().connectorMass;
    QString connectorLength = WorkedExampleTexts().connectorLength;
    QString connectorHeight = WorkedExampleTexts().connectorHeight;
    QString connectorWidth = WorkedExampleTexts().connectorWidth;
    int control = 0;
    QString controlMass = WorkedExampleTexts().controlMass;
    QString controlHeight = WorkedExampleTexts().controlHeight;
    QString controlWidth = WorkedExampleTexts().controlWidth;
    QString phi1 = WorkedExampleTexts().weightMass;
    QString phi2 = WorkedExampleTexts().weightVolume;
    QString phi3 = WorkedExampleTexts().weightFailureRate;
    QString phi8 = WorkedExampleTexts().weightCost;
};

// Chooses the entry with this text, or nothing when the list has none.
void ChooseEntry(QComboBox& list, const QString& text);
// Page 2 ("Данные блоков 1"), page 3 ("Данные блоков 2") and page 4 (the weights).
void TypeIcData(Ui::TEnterDlg& ui, const TWizardInputs& in = {});
void TypeBlockData(Ui::TEnterDlg& ui, const TWizardInputs& in = {});
void TypeWeights(Ui::TEnterDlg& ui, const TWizardInputs& in = {});
