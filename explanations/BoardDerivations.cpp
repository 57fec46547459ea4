// The board-level derivations: the ICs along X and Y, the number of cells and the
// size of the package of cells, with the same formulas as the computation.
#include "Derivations.h"

#include "DerivationText.h"

namespace {

std::string F7(long double value)
{
    return FormatFixed(value, 7, 1);
}

std::string F10(long double value)
{
    return FormatFixed(value, 10, 1);
}

} // namespace

void ExplainNx(const LineSink& AppendCalcLine, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    const TBoardSides board = BoardSidesOf(variant);
    AppendCalcLine("Расчёт количества ИС по оси X");
    AppendCalcLine("");
    AppendCalcLine("Nx = [(Lx-2*X1-lx)/tx]+1, где");
    AppendCalcLine("Lx - размер ПП по оси X,");
    AppendCalcLine("lx - установочный размер ИС по оси X,");
    AppendCalcLine("X1(X2)  - краевое поле (обычно X1=X2),");
    AppendCalcLine("tx - шаг установки ИС по оси X.");
    AppendCalcLine("Nx = [(" + PlainText(board.Lx) + "-2*" + F7(CurrentIc.MarginX) + "-" +
                   F7(CurrentIc.SizeX) + ")/" + F7(CurrentIc.PitchX) + "]+1 = " + IntText(variant.Nx));
}

void ExplainNy(const LineSink& AppendCalcLine, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    const TBoardSides board = BoardSidesOf(variant);
    AppendCalcLine("Расчёт количества ИС по оси Y");
    AppendCalcLine("");
    AppendCalcLine("Ny = [(Ly-Y1-Y2-ly)/ty]+1, где");
    AppendCalcLine("Ly - размер ПП по оси Y,");
    AppendCalcLine("ly - установочный размер ИС по оси Y,");
    AppendCalcLine("Y1 - краевое поле для злектрич. соединителя,");
    AppendCalcLine("Y2 - краевое поле для элементов крепления и контроля,");
    AppendCalcLine("ty - шаг установки ИС по оси Y.");
    // Y1 is the connector's edge margin, Y2 the control element's, as in the formula.
    AppendCalcLine("Ny = [(" + PlainText(board.Ly) + "-" + F7(CurrentConnector.Width) + "-" +
                   F7(CurrentControl.Width) + "-" + F7(CurrentIc.SizeY) + ")/" +
                   F7(CurrentIc.PitchY) + "]+1 = " + IntText(variant.Ny));
}

void ExplainCellCount(const LineSink& AppendCalcLine, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    AppendCalcLine("Расчёт количества ФЯ в блоке");
    AppendCalcLine("");
    AppendCalcLine("Nфя = Nис/(Nx*Ny), где");
    AppendCalcLine("Nис - количество ИС в блоке,");
    AppendCalcLine("Nx - количесво ИС по оси X,");
    AppendCalcLine("Ny - количесво ИС по оси Y,");
    // The stored count is the quotient rounded up, not the quotient itself.
    AppendCalcLine("Nфя = " + IntText(IcCount) + "/(" + IntText(variant.Nx) +
                   "*" + IntText(variant.Ny) + ") = " + IntText(variant.CellCount));
}

void ExplainPackageSize(const LineSink& AppendCalcLine, const CellTextSource& ResultCellText, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    const TBoardSides board = BoardSidesOf(variant);
    const long double partHeight = TallerPartHeight();
    const long double cellHeight = (BoardThickness + 1.5L) + partHeight;
    const long double spacing = CellSpacing;
    const long double cellPitch = spacing + cellHeight;
    AppendCalcLine("Расчёт размеров пакета ячеек");
    AppendCalcLine("");
    AppendCalcLine("Глубина пакета ячеек Lп = Hя*Nфя, где");
    AppendCalcLine("Nфя - число ФЯ,");
    AppendCalcLine("Ня = hя+dhя - шаг установки ФЯ в блоке.");
    AppendCalcLine("hя = Нм+Hпп+Нс - высота ФЯ при одностор. размещении ИС, где");
    AppendCalcLine("Hм - высота механических конструкций");
    AppendCalcLine("(в работе принято Нм = 1.5 мм),");
    AppendCalcLine("Нпп - толщина ПП,");
    AppendCalcLine("Нс - высота соединителя,");
    AppendCalcLine("dhя - зазор между ФЯ.");
    AppendCalcLine("hя = 1.5+" + PlainText(BoardThickness) + "+" + PlainText(partHeight) +
                   " = " + PlainText(cellHeight) + " мм.");
    AppendCalcLine("Hя = " + PlainText(cellHeight) + "+" + PlainText(spacing) +
                   " = " + PlainText(cellPitch) + " мм.");
    AppendCalcLine("Lп = " + PlainText(cellPitch) + "*" + ResultCellText(6, k) +
                   " = " + F10(variant.PackageL) + " мм.");
    AppendCalcLine("Нп = Ly, Ly - размер ПП по оси Y");
    AppendCalcLine("Нп = " + F10(variant.PackageH) + " мм.");
    AppendCalcLine("Bп = Lx+2*dL");
    AppendCalcLine("Lx - размер ПП по оси X,");
    AppendCalcLine("dL = 3..4 мм для типовых конструкций планок");
    // dL = 4 mm on each side: the package is Lx + 8 wide.
    AppendCalcLine("Bп = " + PlainText(board.Lx) + "+2*4 = " + F10(variant.PackageB) +
                   " мм.");
}
