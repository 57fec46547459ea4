#include "ResultTexts.h"

#include "Maindef.h"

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

namespace {

std::string Fixed(long double value, int precision, int decimals)
{
    return FormatNumber(value, TFloatFormat::Fixed, precision, decimals);
}

// Depth x height x width, one decimal at most; the letter between is a Latin x.
std::string Dimensions(long double l, long double h, long double b)
{
    return Fixed(l, 10, 1) + "x" + Fixed(h, 10, 1) + "x" + Fixed(b, 10, 1);
}

} // namespace

std::string ResultCellFor(int column, int k)
{
    const TLayoutVariant& v = Variants.at(static_cast<size_t>(k));
    switch (column) {
    case 0:
        return IntText(k);
    case 1:
        return IntText(v.LayoutScheme);
    case 2:
        return v.ConnectorHorizontal ? "На гориз" : "На верт";
    case 3: {
        const auto i = static_cast<size_t>(v.BoardSizeIndex);
        return PlainText(BoardSizeX.at(i)) + "x" + PlainText(BoardSizeY.at(i));
    }
    case 4:
        return IntText(v.Nx);
    case 5:
        return IntText(v.Ny);
    case 6:
        return IntText(v.CellCount);
    case 7:
        return Dimensions(v.PackageL, v.PackageH, v.PackageB);
    case 8:
        return Dimensions(v.InnerL, v.InnerH, v.InnerB);
    case 9: {
        const auto h = static_cast<size_t>(v.HousingIndex);
        return HousingNames.at(h) + " (" + Dimensions(HousingL.at(h), HousingH.at(h), HousingB.at(h)) + ")";
    }
    case 10:
        return Fixed(v.Mass, 10, 2);
    case 11:
        // Held in cubic metres, shown in cubic decimetres.
        return Fixed(v.Volume * 1000.0L, 10, 2);
    case 12:
        // The general form keeps the significant digits of small intensities.
        return FormatNumber(v.FailureIntensity, TFloatFormat::General, 10, 2);
    case 13:
        return Fixed(v.QualityIndex, 10, 4);
    default:
        return {};
    }
}

std::string ReferenceValueFor(int row)
{
    // Catalogue rows, not what the student typed into the wizard.
    const TIcPackage& ic = PackageTable.at(static_cast<size_t>(PackageIndex));
    const TConnector& connector = ConnectorTable.at(static_cast<size_t>(ConnectorType));
    const TControlElement& control = ControlElementTable.at(static_cast<size_t>(ControlType));
    switch (row) {
    case 1:
        return Fixed(ic.SizeX, 7, 1);
    case 2:
        return Fixed(ic.SizeY, 7, 1);
    case 3:
        return Fixed(ic.PitchX, 7, 1);
    case 4:
        return Fixed(ic.PitchY, 7, 1);
    case 6:
        return Fixed(connector.Length, 7, 1);
    case 7:
        return Fixed(connector.Height, 7, 1);
    case 9:
        return Fixed(ic.MarginX, 7, 1);
    case 10:
        return Fixed(connector.Width, 7, 1);
    case 11:
        return Fixed(control.Width, 7, 1);
    default:
        return {};
    }
}
