/*
 * Fills an assignment's look-up fields from the catalogue, or empties them. Both functions work on
 * a copy and leave the caller's inputs as they were. WithCatalogueValues names its fields one by
 * one while WithoutLookUps goes by kLookUpFields, so a new look-up field has to be added in both
 * places.
 */
#include "CatalogueValues.h"

#include "datafile/AssignmentRecord.h"
#include "datafile/ListChoices.h"
#include "design/Maindef.h"

namespace {

QString Text(long double value)
{
    return QString::fromStdString(PlainText(value));
}

} // namespace

TInputTexts WithCatalogueValues(const TInputTexts& inputs)
{
    TInputTexts in = inputs;
    const TListPositions at = ListPositionsOf(inputs);
    // A negative position means nothing was chosen, and the fields keep their texts. The package
    // row indexes its table directly, without the shift by one used below.
    if (at.packageRow >= 0) {
        const TIcPackage& ic = PackageTable.at(static_cast<size_t>(at.packageRow));
        in.icMass = Text(ic.Mass);
        in.icSizeX = Text(ic.SizeX);
        in.icSizeY = Text(ic.SizeY);
        in.icPitchX = Text(ic.PitchX);
        in.icPitchY = Text(ic.PitchY);
    }
    // The lists count from 0, the catalogues from 1.
    if (at.connector >= 0) {
        // The first connector in the list, position 0, is entry 1 of the table.
        const TConnector& connector = ConnectorTable.at(static_cast<size_t>(at.connector) + 1);
        in.connectorMass = Text(connector.Mass);
        in.connectorLength = Text(connector.Length);
        in.connectorHeight = Text(connector.Height);
        in.connectorWidth = Text(connector.Width);
    }
    if (at.control >= 0) {
        const TControlElement& control = ControlElementTable.at(static_cast<size_t>(at.control) + 1);
        in.controlMass = Text(control.Mass);
        in.controlHeight = Text(control.Height);
        in.controlWidth = Text(control.Width);
    }
    return in;
}

TInputTexts WithoutLookUps(const TInputTexts& inputs)
{
    TInputTexts in = inputs;
    for (QString TInputTexts::*field : kLookUpFields)
        (in.*field).clear();
    return in;
}
