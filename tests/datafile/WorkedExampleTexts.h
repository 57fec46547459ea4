// The worked example as the texts of a data file: package "2102" with 8 pins,
// 100 ICs, construction "Разъемная", connector "ГРПМШ1-45", control element
// "Колодка", all weights 1; the margins Y1 and Y2 left empty, as at start.
#pragma once

#include "datafile/InputTexts.h"

inline TInputTexts WorkedExampleTexts()
{
    TInputTexts in;
    in.icCount = QStringLiteral("100");
    in.package = QStringLiteral("2102");
    in.pins = QStringLiteral("8");
    in.icMass = QStringLiteral("1.1");
    in.icSizeX = QStringLiteral("19.5");
    in.icSizeY = QStringLiteral("6.8");
    in.icPitchX = QStringLiteral("22.5");
    in.icPitchY = QStringLiteral("12.5");
    in.construction = QStringLiteral("Разъемная");
    in.boardThickness = QStringLiteral("1");
    in.cellSpacing = QStringLiteral("7");
    in.connector = QStringLiteral("ГРПМШ1-45");
    in.connectorMass = QStringLiteral("41");
    in.connectorLength = QStringLiteral("102");
    in.connectorHeight = QStringLiteral("9");
    in.connectorWidth = QStringLiteral("22.5");
    in.control = QStringLiteral("Колодка");
    in.controlMass = QStringLiteral("10");
    in.controlHeight = QStringLiteral("13");
    in.controlWidth = QStringLiteral("12.5");
    in.marginX = QStringLiteral("5");
    in.weightMass = QStringLiteral("1");
    in.weightVolume = QStringLiteral("1");
    in.weightFailureRate = QStringLiteral("1");
    in.weightCost = QStringLiteral("1");
    return in;
}
