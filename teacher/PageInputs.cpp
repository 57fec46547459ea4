#include "PageInputs.h"

#include "Maindef.h"

namespace {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// The position of the entry with this name in a list filled from a catalogue
// that counts from 1, or -1 for nothing chosen.
template <typename TTable, typename TNameOf>
int32_t PositionOf(const QString& choice, const TTable& table, TNameOf nameOf)
{
    for (size_t i = 1; i < table.size(); ++i)
        if (nameOf(table[i]) == Utf8(choice))
            return static_cast<int32_t>(i) - 1;
    return -1;
}

// The package and its used pins pick one row of the catalogue; -1 when the
// package has no such pin count or none is chosen.
int32_t PackageRowOf(const TInputTexts& inputs)
{
    for (size_t row = 0; row < PackageTable.size(); ++row) {
        const TIcPackage& ic = PackageTable[row];
        if (ic.Name == Utf8(inputs.package) && IntText(ic.Pins) == Utf8(inputs.pins))
            return static_cast<int32_t>(row);
    }
    return -1;
}

} // namespace

TIcDataInput IcDataOf(const TInputTexts& in)
{
    TIcDataInput page;
    page.texts = {Utf8(in.icCount),  Utf8(in.icMass),   Utf8(in.icSizeX),
                  Utf8(in.icSizeY),  Utf8(in.icPitchX), Utf8(in.icPitchY)};
    page.packageRow = PackageRowOf(in);
    return page;
}

TBlockDataInput BlockDataOf(const TInputTexts& in)
{
    TBlockDataInput page;
    page.texts = {Utf8(in.boardThickness),  Utf8(in.cellSpacing),     Utf8(in.marginX),
                  Utf8(in.connectorMass),   Utf8(in.connectorLength), Utf8(in.connectorHeight),
                  Utf8(in.connectorWidth),  Utf8(in.controlMass),     Utf8(in.controlHeight),
                  Utf8(in.controlWidth)};
    page.construction = PositionOf(in.construction, ConstructionTypeNames, [](const std::string& name) { return name; });
    page.connector = PositionOf(in.connector, ConnectorTable, [](const TConnector& c) { return c.Name; });
    page.control = PositionOf(in.control, ControlElementTable, [](const TControlElement& c) { return c.Name; });
    return page;
}

TWeightsInput WeightsOf(const TInputTexts& in)
{
    TWeightsInput page;
    page.texts = {Utf8(in.weightMass), Utf8(in.weightVolume), Utf8(in.weightFailureRate), Utf8(in.weightCost)};
    return page;
}
