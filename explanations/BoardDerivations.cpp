// The board-level derivations: the ICs along X and Y, the number of cells and the
// size of the package of cells, with the same formulas as the computation.
#include "Derivations.h"

#include "DerivationText.h"
#include "design/ResultColumns.h"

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

// The stored Nx ends the printed line and is not worked out again here. Margin, size and pitch
// come from CurrentIc as it is now, so the numbers agree only while the store still holds the IC
// the variants were computed with.
void ExplainNx(const LineSink& writeLine, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    const TBoardSides board = BoardSidesOf(variant);
    writeLine("Расчёт количества ИС по оси X");
    writeLine("");
    writeLine("Nx = [(Lx-2*X1-lx)/tx]+1, где");
    writeLine("Lx - размер ПП по оси X,");
    writeLine("lx - установочный размер ИС по оси X,");
    writeLine("X1(X2)  - краевое поле (обычно X1=X2),");
    writeLine("tx - шаг установки ИС по оси X.");
    // MarginX is held once and printed with the factor 2, because both edge fields X1 and X2 are
    // taken as equal.
    writeLine("Nx = [(" + PlainText(board.Lx) + "-2*" + F7(CurrentIc.MarginX) + "-" +
                   F7(CurrentIc.SizeX) + ")/" + F7(CurrentIc.PitchX) + "]+1 = " + IntText(variant.Nx));
}

// Unlike along X, the two margins along Y belong to different parts, the connector and the control
// element, so they are subtracted one by one instead of doubled.
void ExplainNy(const LineSink& writeLine, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    const TBoardSides board = BoardSidesOf(variant);
    writeLine("Расчёт количества ИС по оси Y");
    writeLine("");
    writeLine("Ny = [(Ly-Y1-Y2-ly)/ty]+1, где");
    writeLine("Ly - размер ПП по оси Y,");
    writeLine("ly - установочный размер ИС по оси Y,");
    writeLine("Y1 - краевое поле для злектрич. соединителя,");
    writeLine("Y2 - краевое поле для элементов крепления и контроля,");
    writeLine("ty - шаг установки ИС по оси Y.");
    // Y1 is the connector's edge margin, Y2 the control element's, as in the formula.
    writeLine("Ny = [(" + PlainText(board.Ly) + "-" + F7(CurrentConnector.Width) + "-" +
                   F7(CurrentControl.Width) + "-" + F7(CurrentIc.SizeY) + ")/" +
                   F7(CurrentIc.PitchY) + "]+1 = " + IntText(variant.Ny));
}

// Prints the stored count after the division: 100 ICs at Nx = 4 and Ny = 6 give 4.17, so the line
// reads 100/(4*6) = 5.
void ExplainCellCount(const LineSink& writeLine, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    writeLine("Расчёт количества ФЯ в блоке");
    writeLine("");
    writeLine("Nфя = Nис/(Nx*Ny), где");
    writeLine("Nис - количество ИС в блоке,");
    writeLine("Nx - количесво ИС по оси X,");
    writeLine("Ny - количесво ИС по оси Y,");
    // The stored count is the quotient rounded up, not the quotient itself.
    writeLine("Nфя = " + IntText(IcCount) + "/(" + IntText(variant.Nx) +
                   "*" + IntText(variant.Ny) + ") = " + IntText(variant.CellCount));
}

// Works the cell height and pitch out again from the store, since each printed result is an
// operand of the next line, but takes the package sizes from the variant. With a board of 1.5 mm,
// a part height of 8 and a spacing of 3, the cell height is 11, the pitch 14, and five cells make
// a depth of 70 mm.
void ExplainPackageSize(const LineSink& writeLine, const CellTextSource& shownCell, int k)
{
    const TLayoutVariant& variant = explain::VariantAt(k);
    const TBoardSides board = BoardSidesOf(variant);
    const long double partHeight = TallerPartHeight();
    // The 1.5 mm for the mechanical parts also stands as text in two of the lines written below,
    // so all three must change together.
    const long double cellHeight = (BoardThickness + 1.5L) + partHeight;
    // Converted once from the store's own real type, so that the sum and the printed line use the
    // same long double.
    const long double spacing = CellSpacing;
    const long double cellPitch = spacing + cellHeight;
    writeLine("Расчёт размеров пакета ячеек");
    writeLine("");
    writeLine("Глубина пакета ячеек Lп = Hя*Nфя, где");
    writeLine("Nфя - число ФЯ,");
    writeLine("Ня = hя+dhя - шаг установки ФЯ в блоке.");
    writeLine("hя = Нм+Hпп+Нс - высота ФЯ при одностор. размещении ИС, где");
    writeLine("Hм - высота механических конструкций");
    writeLine("(в работе принято Нм = 1.5 мм),");
    writeLine("Нпп - толщина ПП,");
    writeLine("Нс - высота соединителя,");
    writeLine("dhя - зазор между ФЯ.");
    writeLine("hя = 1.5+" + PlainText(BoardThickness) + "+" + PlainText(partHeight) +
                   " = " + PlainText(cellHeight) + " мм.");
    writeLine("Hя = " + PlainText(cellHeight) + "+" + PlainText(spacing) +
                   " = " + PlainText(cellPitch) + " мм.");
    // The count is quoted as the table shows it, while the product is the stored PackageL.
    writeLine("Lп = " + PlainText(cellPitch) + "*" + shownCell(ResultColumn::CellCount, k) +
                   " = " + F10(variant.PackageL) + " мм.");
    writeLine("Нп = Ly, Ly - размер ПП по оси Y");
    writeLine("Нп = " + F10(variant.PackageH) + " мм.");
    writeLine("Bп = Lx+2*dL");
    writeLine("Lx - размер ПП по оси X,");
    writeLine("dL = 3..4 мм для типовых конструкций планок");
    // dL = 4 mm on each side: the package is Lx + 8 wide.
    writeLine("Bп = " + PlainText(board.Lx) + "+2*4 = " + F10(variant.PackageB) +
                   " мм.");
}
