/*
 * Gives each input text the Russian heading it is shown under, found by pointer to member, so
 * callers can name a field without knowing its place in the table.
 */
#include "InputLabels.h"

// The rows follow the order of DataFileKeys::kInputs, but LabelOf searches by field and does not
// depend on it. A new input needs a row here and a larger array size; with a row too few the array
// still compiles, its last element left without a heading.
const std::array<TInputLabel, 27> InputLabels{{
    {"Количество ИС в блоке", &TInputTexts::icCount},
    {ListCaptions::kPackage, &TInputTexts::package},
    {"Число задейств. выводов", &TInputTexts::pins},
    {"Масса одной ИС, г", &TInputTexts::icMass},
    {"Размер ИС по оси X, мм", &TInputTexts::icSizeX},
    {"Размер ИС по оси Y, мм", &TInputTexts::icSizeY},
    {"Шаг установки ИС по оси X, мм", &TInputTexts::icPitchX},
    {"Шаг установки ИС по оси Y, мм", &TInputTexts::icPitchY},
    {ListCaptions::kConstruction, &TInputTexts::construction},
    {"Толщина печатной платы, мм", &TInputTexts::boardThickness},
    {"Расстояние между ФЯ, мм", &TInputTexts::cellSpacing},
    {ListCaptions::kConnector, &TInputTexts::connector},
    {"Соединитель: масса, г", &TInputTexts::connectorMass},
    {"Соединитель: длина, мм", &TInputTexts::connectorLength},
    {"Соединитель: высота, мм", &TInputTexts::connectorHeight},
    {"Соединитель: ширина, мм", &TInputTexts::connectorWidth},
    {ListCaptions::kControl, &TInputTexts::control},
    {"Элемент контроля: масса, г", &TInputTexts::controlMass},
    {"Элемент контроля: высота, мм", &TInputTexts::controlHeight},
    {"Элемент контроля: ширина, мм", &TInputTexts::controlWidth},
    {"Краевое поле X1 (X2), мм", &TInputTexts::marginX},
    {"Краевое поле Y1, мм", &TInputTexts::marginY1},
    {"Краевое поле Y2, мм", &TInputTexts::marginY2},
    {"Весовой коэффициент: масса", &TInputTexts::weightMass},
    {"Весовой коэффициент: объем", &TInputTexts::weightVolume},
    {"Весовой коэффициент: интенс. отказов", &TInputTexts::weightFailureRate},
    {"Весовой коэффициент: стоимость", &TInputTexts::weightCost},
}};

// A field with no row gives an empty string, which ChangedIssuedLabels would add to its list as a
// blank label.
QString LabelOf(QString TInputTexts::*field)
{
    for (const TInputLabel& label : InputLabels)
        if (label.text == field)
            return QString::fromUtf8(label.heading);
    return {};
}
