/*
 * Looks up the texts chosen in a data file in the catalogue tables by exact comparison, turning
 * each into a position or -1. FindChoiceFault uses those positions to report the first choice that
 * matches nothing, naming the file, the key's line and the offending text; it checks package,
 * pins, construction, connector and control in that order.
 */
#include "ListChoices.h"

#include <algorithm>
#include <string>

#include "DataFileMessages.h"
#include "VisibleText.h"
#include "design/Maindef.h"

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The position of the entry with this name in a list filled from a catalogue
// that counts from 1 (its row 0 unused), or -1.
template <typename Table, typename NameOf>
int32_t PositionOf(const QString& choice, const Table& table, NameOf nameOf)
{
    // Row 3 of the table gives position 2, because row 0 is skipped.
    for (size_t row = 1; row < table.size(); ++row)
        if (Text(nameOf(table[row])) == choice)
            return static_cast<int32_t>(row) - 1;
    return -1;
}

// Unlike PositionOf, this starts at row 0 and returns the row itself; name and pin count must
// match in the same row.
int32_t PackageRowOf(const QString& package, const QString& pins)
{
    for (size_t row = 0; row < PackageTable.size(); ++row)
        if (Text(PackageTable[row].Name) == package && Text(IntText(PackageTable[row].Pins)) == pins)
            return static_cast<int32_t>(row);
    return -1;
}

} // namespace

TListPositions ListPositionsOf(const TInputTexts& in)
{
    TListPositions at;
    at.packageRow = PackageRowOf(in.package, in.pins);
    at.construction = PositionOf(in.construction, ConstructionTypeNames, [](const std::string& name) { return name; });
    at.connector = PositionOf(in.connector, ConnectorTable, [](const TConnector& row) { return row.Name; });
    at.control = PositionOf(in.control, ControlElementTable, [](const TControlElement& row) { return row.Name; });
    return at;
}

std::optional<QString> FindChoiceFault(const TInputTexts& in, const QString& fileName, const TKeyLine& lineOf)
{
    const auto noSuchEntry = [&](const char* key, const char* list, const QString& choice) {
        return QString::fromUtf8(DataFileMessages::kNoSuchEntry)
            .arg(fileName, QString::number(lineOf(key)), QString::fromUtf8(list), VisibleText(choice));
    };
    // Tested apart from the pins so that an unknown package and a known one with an unlisted pin
    // count get different messages.
    const bool packageListed = std::any_of(PackageTable.begin(), PackageTable.end(),
                                           [&](const TIcPackage& row) { return Text(row.Name) == in.package; });
    const TListPositions at = ListPositionsOf(in);
    if (!in.package.isEmpty() && !packageListed)
        return noSuchEntry("package", ListCaptions::kPackage, in.package);
    // Both empty means nothing chosen and passes; with only one of them empty the pair still has
    // to match a row.
    if (!(in.package.isEmpty() && in.pins.isEmpty()) && at.packageRow < 0)
        return QString::fromUtf8(DataFileMessages::kNoSuchPins)
            .arg(fileName, QString::number(lineOf("pins")), VisibleText(in.package), VisibleText(in.pins));
    if (!in.construction.isEmpty() && at.construction < 0)
        return noSuchEntry("construction", ListCaptions::kConstruction, in.construction);
    if (!in.connector.isEmpty() && at.connector < 0)
        return noSuchEntry("connector", ListCaptions::kConnector, in.connector);
    if (!in.control.isEmpty() && at.control < 0)
        return noSuchEntry("control", ListCaptions::kControl, in.control);
    return std::nullopt;
}
