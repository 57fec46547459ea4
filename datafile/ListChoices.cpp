#include "ListChoices.h"

#include <algorithm>
#include <span>
#include <string>

#include "DataFileMessages.h"
#include "Maindef.h"

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString NameOf(const std::string& name)
{
    return Text(name);
}

template <typename Row>
QString NameOf(const Row& row)
{
    return Text(row.Name);
}

template <typename Rows>
bool Offers(const Rows& rows, const QString& choice)
{
    return std::any_of(std::begin(rows), std::end(rows), [&](const auto& row) { return NameOf(row) == choice; });
}

// The 1-based tables keep an unused row 0.
template <typename Table>
auto Entries(const Table& table)
{
    return std::span<const typename Table::value_type>(table).subspan(1);
}

bool PackageOffers(const QString& package, const QString& pins)
{
    return std::any_of(PackageTable.begin(), PackageTable.end(), [&](const TIcPackage& row) {
        return Text(row.Name) == package && Text(IntText(row.Pins)) == pins;
    });
}

} // namespace

std::optional<QString> FindChoiceFault(const TInputTexts& in, const QString& fileName, const TKeyLine& lineOf)
{
    const auto noSuchEntry = [&](const char* key, const char* list, const QString& choice) {
        return QString::fromUtf8(DataFileMessages::kNoSuchEntry)
            .arg(fileName, QString::number(lineOf(key)), QString::fromUtf8(list), choice);
    };
    if (!in.package.isEmpty() && !Offers(PackageTable, in.package))
        return noSuchEntry("package", "Тип корпуса ИС", in.package);
    if (!(in.package.isEmpty() && in.pins.isEmpty()) && !PackageOffers(in.package, in.pins))
        return QString::fromUtf8(DataFileMessages::kNoSuchPins)
            .arg(fileName, QString::number(lineOf("pins")), in.package, in.pins);
    if (!in.construction.isEmpty() && !Offers(Entries(ConstructionTypeNames), in.construction))
        return noSuchEntry("construction", "Тип конструкции", in.construction);
    if (!in.connector.isEmpty() && !Offers(Entries(ConnectorTable), in.connector))
        return noSuchEntry("connector", "Соединитель", in.connector);
    if (!in.control.isEmpty() && !Offers(Entries(ControlElementTable), in.control))
        return noSuchEntry("control", "Элемент контроля", in.control);
    return std::nullopt;
}
