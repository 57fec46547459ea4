#include "ResultTexts.h"

#include "Maindef.h"
#include "VariantTexts.h"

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
    case 3:
        return BoardSizeText(v.BoardSizeIndex);
    case 4:
        return IntText(v.Nx);
    case 5:
        return IntText(v.Ny);
    case 6:
        return IntText(v.CellCount);
    case 7:
        return DimensionsText(v.PackageL, v.PackageH, v.PackageB);
    case 8:
        return DimensionsText(v.InnerL, v.InnerH, v.InnerB);
    case 9:
        return HousingText(v.HousingIndex);
    case 10:
        return FormatFixed(v.Mass, 10, 2);
    case 11:
        // Held in cubic metres, shown in cubic decimetres.
        return FormatFixed(v.Volume * 1000.0L, 10, 2);
    case 12:
        // The general form keeps the significant digits of small intensities.
        return FormatNumber(v.FailureIntensity, TFloatFormat::General, 10, 2);
    case 13:
        return FormatFixed(v.QualityIndex, 10, 4);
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
        return FormatFixed(ic.SizeX, 7, 1);
    case 2:
        return FormatFixed(ic.SizeY, 7, 1);
    case 3:
        return FormatFixed(ic.PitchX, 7, 1);
    case 4:
        return FormatFixed(ic.PitchY, 7, 1);
    case 6:
        return FormatFixed(connector.Length, 7, 1);
    case 7:
        return FormatFixed(connector.Height, 7, 1);
    case 9:
        return FormatFixed(ic.MarginX, 7, 1);
    case 10:
        return FormatFixed(connector.Width, 7, 1);
    case 11:
        return FormatFixed(control.Width, 7, 1);
    default:
        return {};
    }
}
