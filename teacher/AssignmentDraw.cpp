#include "AssignmentDraw.h"

#include <span>

#include "CatalogueValues.h"
#include "design/Maindef.h"

namespace {

// Boards of glass-fibre laminate come in these thicknesses, mm.
constexpr const char* kThicknesses[] = {"1", "1.5", "2"};
// From the least that natural convection allows up to a roomy 10 mm.
constexpr const char* kSpacings[] = {"6", "6.5", "7", "7.5", "8", "8.5", "9", "9.5", "10"};
constexpr const char* kWeights[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"};

QString Pick(TSplitMix64& random, std::span<const char* const> texts)
{
    return QString::fromUtf8(texts[random.Below(texts.size())]);
}

// A row of a catalogue of count rows that starts at first.
size_t Row(TSplitMix64& random, size_t first, size_t count)
{
    return first + random.Below(count);
}

QString Text(long double value)
{
    return QString::fromStdString(PlainText(value));
}

QString Text(const std::string& name)
{
    return QString::fromStdString(name);
}

} // namespace

// The IC, connector and control element data are the catalogue's, as a student
// copies them from the reference book; the margins along Y are the widths that
// the connector and the control element take.
TInputTexts DrawAssignment(TSplitMix64& random)
{
    TInputTexts in;
    const TIcPackage& ic = PackageTable.at(Row(random, 0, PackageRowCount));
    const auto icCount = static_cast<int32_t>(Row(random, kLeastIcCount, kMostIcCount - kLeastIcCount + 1));
    in.icCount = QString::fromStdString(IntText(icCount));
    in.package = Text(ic.Name);
    in.pins = QString::fromStdString(IntText(ic.Pins));

    in.construction = Text(ConstructionTypeNames.at(Row(random, 1, ConstructionTypeCount)));
    in.boardThickness = Pick(random, kThicknesses);
    in.cellSpacing = Pick(random, kSpacings);
    const TConnector& connector = ConnectorTable.at(Row(random, 1, ConnectorCount));
    in.connector = Text(connector.Name);
    const TControlElement& control = ControlElementTable.at(Row(random, 1, ControlElementCount));
    in.control = Text(control.Name);
    in.marginX = Text(ic.MarginX);
    in.marginY1 = Text(connector.Width);
    in.marginY2 = Text(control.Width);

    for (QString TInputTexts::*weight : {&TInputTexts::weightMass, &TInputTexts::weightVolume,
                                         &TInputTexts::weightFailureRate, &TInputTexts::weightCost})
        in.*weight = Pick(random, kWeights);
    return WithCatalogueValues(in);
}
