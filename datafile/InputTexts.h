// What the student has typed and chosen on the wizard's pages of data, as texts:
// each field exactly as typed (a decimal comma stays a comma, a text the wizard
// would refuse stays as it is), each list by the text of its chosen entry, empty
// when nothing is chosen. A list choice by text reads the same whatever the
// positions of the entries are.
#pragma once

#include <QString>

// The captions of the wizard's lists, as a message about a list entry or a
// column of the teacher's handout names them.
namespace ListCaptions {
inline constexpr char kPackage[] = "Тип корпуса ИС";
inline constexpr char kConstruction[] = "Тип конструкции";
inline constexpr char kConnector[] = "Соединитель";
inline constexpr char kControl[] = "Элемент контроля";
} // namespace ListCaptions

struct TInputTexts {
    // "Данные блоков 1"
    QString icCount;
    QString package; // "Тип корпуса ИС"
    QString pins;    // the used-pin count of that package, as listed
    QString icMass;
    QString icSizeX;
    QString icSizeY;
    QString icPitchX;
    QString icPitchY;
    // "Данные блоков 2"
    QString construction; // "Тип конструкции"
    QString boardThickness;
    QString cellSpacing;
    QString connector; // the connector's name
    QString connectorMass;
    QString connectorLength;
    QString connectorHeight;
    QString connectorWidth;
    QString control; // the control element's name
    QString controlMass;
    QString controlHeight;
    QString controlWidth;
    QString marginX;
    QString marginY1;
    QString marginY2;
    // "Весовые коэффициенты"
    QString weightMass;
    QString weightVolume;
    QString weightFailureRate;
    QString weightCost;

    bool operator==(const TInputTexts&) const = default;
};
