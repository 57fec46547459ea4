// What a student types and chooses in the wizard, page by page; the defaults are
// the worked example: package "2102" with 8 pins, 100 ICs, construction
// "Разъемная", connector "ГРПМШ1-45", control element "Колодка", all weights 1.
#pragma once

#include <QString>

#include "Enter2.h"

struct TWizardInputs {
    QString icCount = QStringLiteral("100");
    int package = 0; // position in the package list
    int pins = 0;    // position in the pins list
    QString icMass = QStringLiteral("1.1");
    QString sizeX = QStringLiteral("19.5");
    QString sizeY = QStringLiteral("6.8");
    QString pitchX = QStringLiteral("22.5");
    QString pitchY = QStringLiteral("12.5");
    int construction = 0;
    QString thickness = QStringLiteral("1");
    QString spacing = QStringLiteral("7");
    QString marginX = QStringLiteral("5");
    int connector = 0;
    QString connectorMass = QStringLiteral("41");
    QString connectorLength = QStringLiteral("102");
    QString connectorHeight = QStringLiteral("9");
    QString connectorWidth = QStringLiteral("22.5");
    int control = 0;
    QString controlMass = QStringLiteral("10");
    QString controlHeight = QStringLiteral("13");
    QString controlWidth = QStringLiteral("12.5");
    QString phi1 = QStringLiteral("1");
    QString phi2 = QStringLiteral("1");
    QString phi3 = QStringLiteral("1");
    QString phi8 = QStringLiteral("1");
};

// Chooses the entry with this text, or nothing when the list has none.
void ChooseEntry(QComboBox& list, const QString& text);
// Page 2 ("Данные блоков 1"), page 3 ("Данные блоков 2") and page 4 (the weights).
void TypeIcData(Ui::TEnterDlg& ui, const TWizardInputs& in = {});
void TypeBlockData(Ui::TEnterDlg& ui, const TWizardInputs& in = {});
void TypeWeights(Ui::TEnterDlg& ui, const TWizardInputs& in = {});
