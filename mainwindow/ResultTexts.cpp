/*
 * Turns the design store into display strings for two tables, one cell per call. The result cells
 * are read from Variants, while the reference values come from the catalogue tables through the
 * currently chosen package, connector and control indices. Nothing is cached, so a text reflects
 * the store at the moment of the call and has to be fetched again after the design changes.
 */
#include "ResultTexts.h"

#include <optional>

#include "design/Maindef.h"
#include "design/VariantTexts.h"

// The position here is the column number that ResultCellFor takes, so a heading and its case there
// have to move together.
const std::array<std::string, ResultColumnCount> ResultHeadings{
    "№ вар.",
    "Комп",
    "Разъем  ",
    "Размер ПП",
    "Nx",
    "Ny",
    "Nфя",
    "Lп*Hп*Bп          ",
    "Lвн*Hвн*Bвн     ",
    "Корпус (L*H*B)         ",
    "m, кг ",
    "V, дм.куб.",
    "Инт. отк.",
    "Пок. кач.",
};

// ReferenceValueFor selects by position in this list: 0, 5 and 8 are group titles, the others have
// a value. Inserting or moving a row means renumbering its cases.
const std::array<std::string, ReferenceRowCount> ReferenceRowTitles{
    "Параметры установки ИС, мм",
    "  - Размер по оси X",
    "  - Размер по оси Y",
    "  - Шаг установки по оси X",
    "  - Шаг установки по оси Y",
    "Параметры соединителя, мм",
    "  - Длина",
    "  - Высота",
    "Краевые поля, мм",
    "  - X1=X2",
    "  - Y1 (под разъем)",
    "  - Y2 (под элемент контроля)",
};

std::string ResultCellFor(int column, int k)
{
    // The variant is looked up before the column is examined, so k must be a valid index even for
    // the number column, which shows only k itself. A negative k turns into a huge size_t and
    // fails the bounds check of at.
    const TLayoutVariant& v = Variants.at(static_cast<size_t>(k));
    switch (column) {
    case ResultColumn::Variant:
        return IntText(k);
    case ResultColumn::Scheme:
        return IntText(v.LayoutScheme);
    case ResultColumn::Connector:
        return v.ConnectorHorizontal ? "На гориз" : "На верт";
    case ResultColumn::BoardSize:
        return BoardSizeText(v.BoardSizeIndex);
    case ResultColumn::Nx:
        return IntText(v.Nx);
    case ResultColumn::Ny:
        return IntText(v.Ny);
    case ResultColumn::CellCount:
        return IntText(v.CellCount);
    case ResultColumn::Package:
        return DimensionsText(v.PackageL, v.PackageH, v.PackageB);
    case ResultColumn::InnerSize:
        return DimensionsText(v.InnerL, v.InnerH, v.InnerB);
    case ResultColumn::Housing:
        return HousingText(v.HousingIndex);
    case ResultColumn::Mass:
        return FormatFixed(v.Mass, 10, 2);
    // A stored volume of 0.0125 is formatted as 12.5.
    case ResultColumn::Volume:
        // Held in cubic metres, shown in cubic decimetres.
        return FormatFixed(v.Volume * 1000.0L, 10, 2);
    case ResultColumn::FailureIntensity:
        // The general form keeps the significant digits of small intensities.
        return FormatNumber(v.FailureIntensity, TFloatFormat::General, 10, 2);
    case ResultColumn::Quality:
        return FormatFixed(v.QualityIndex, 10, 4);
    default:
        return {};
    }
}

std::string ReferenceValueFor(int row)
{
    // Catalogue rows, not what the student typed into the wizard.
    const TIcPackage& ic = PackageTable.at(static_cast<size_t>(PackageIndex));
    // All three lookups run before the row is considered, so the chosen indices must be valid even
    // when a group title's empty text is requested.
    const TConnector& connector = ConnectorTable.at(static_cast<size_t>(ConnectorType));
    const TControlElement& control = ControlElementTable.at(static_cast<size_t>(ControlType));
    // The optional separates "no value" from zero: a catalogue value of 0 is still formatted, and
    // only a row without a value comes out empty.
    const std::optional<Extended> value = [&]() -> std::optional<Extended> {
        switch (row) {
        case 1:
            return ic.SizeX;
        case 2:
            return ic.SizeY;
        case 3:
            return ic.PitchX;
        case 4:
            return ic.PitchY;
        case 6:
            return connector.Length;
        case 7:
            return connector.Height;
        case 9:
            return ic.MarginX;
        case 10:
            // The two Y margins are the widths of the parts placed there, the connector and the
            // control element, whereas the X margin belongs to the package.
            return connector.Width;
        case 11:
            return control.Width;
        default:
            return std::nullopt; // the group titles have no value
        }
    }();
    return value ? FormatFixed(*value, 7, 1) : std::string();
}
