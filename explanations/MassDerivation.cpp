// The derivation of the mass of the block: the cells, each a board with its ICs,
// connector and control element, plus the housing. The parts are worked out again
// in the order of the computation, so that the printed sums come out at the mass
// the results table shows.
#include "Derivations.h"

#include "DerivationText.h"

namespace {

// The density of the board material, kg/m^3, printed as a plain number.
constexpr long double BoardDensity = 2470.0L;

std::string F3(long double value)
{
    return FormatFixed(value, 10, 3);
}

struct TMassParts {
    long double Ic = 0;        // one IC, kg
    long double Board = 0;     // one printed board, kg
    long double Connector = 0; // kg
    long double Control = 0;   // kg
    long double Cell = 0;      // one functional cell, kg
    long double Walls = 0;     // front and rear walls, kg
    long double Angles = 0;    // the four fastening angles, kg
    long double Backplane = 0; // the switching board, kg
    long double Housing = 0;   // kg
};

TMassParts MassPartsOf(const TLayoutVariant& v)
{
    const TBoardSides board = BoardSidesOf(v);
    const auto h = static_cast<std::size_t>(v.HousingIndex);
    const auto icsPerBoard = static_cast<long double>(static_cast<int64_t>(v.Nx) * v.Ny);
    TMassParts m;
    // The masses of the parts are typed in grams.
    m.Ic = CurrentIc.Mass * 0.001L;
    m.Board = BoardThickness * BoardDensity * board.Lx * board.Ly * 1E-9L;
    m.Connector = CurrentConnector.Mass * 0.001L;
    m.Control = CurrentControl.Mass * 0.001L;
    m.Cell = m.Ic * icsPerBoard + m.Board + m.Connector + m.Control;
    m.Walls = HousingH.at(h) * 5400.0L * HousingB.at(h) * 1E-6L * 0.004L;
    m.Angles = HousingL.at(h) * 10800.0L * 0.001L * 0.02L * 0.001L;
    m.Backplane = HousingL.at(h) * BoardDensity * HousingB.at(h) * 1E-6L * 0.004L;
    m.Housing = m.Walls + m.Angles + m.Backplane;
    return m;
}

} // namespace

void ExplainMass(const LineSink& writeLine, int k)
{
    const TLayoutVariant& v = explain::VariantAt(k);
    const TBoardSides board = BoardSidesOf(v);
    const auto h = static_cast<std::size_t>(v.HousingIndex);
    const TMassParts m = MassPartsOf(v);
    writeLine("Расчёт массы блока :");
    writeLine("M = Mf*Nf+Mк, где");
    writeLine("Mf - масса одной ФЯ, Nf - количество ФЯ в блоке ,Мк - масса корпуса блока.");
    writeLine("Массу одной ФЯ рассчитываем по ф-ле: Mf = Mис*Nx*Ny+Mпп+Мсоед+Мэк, где");
    writeLine("Мис - масса ИС, Nx - количесво ИС по оси X, Ny - количесво ИС по оси Y,");
    writeLine("Мпп - масса ПП, Мсоед - масса соединителя, Мэк - масса эл-та контроля.");
    writeLine("Массу ПП рассчитываем по ф-ле: Мпп = Roпп*Hпп*Lx*Ly, где");
    writeLine("Roпп - плотность ПП, Нпп - толщина ПП, Lx - размер ПП по оси X, Ly - размер ПП по оси Y.");
    writeLine("Мпп = " + PlainText(BoardDensity) + "*" + PlainText(BoardThickness) + "*" +
                   FormatFixed(board.Lx, 7, 1) + "*" + FormatFixed(board.Ly, 7, 1) + "/1E9 = " +
                   PlainText(m.Board) + " кг.");
    writeLine("Mf = " + FormatFixed(m.Ic, 7, 5) + "*" + IntText(v.Nx) + "*" +
                   IntText(v.Ny) + "+" + PlainText(m.Board) + "+" + PlainText(m.Connector) +
                   "+" + PlainText(m.Control) + " = " + FormatFixed(m.Cell, 7, 3) +
                   " кг.");
    writeLine("Массу корпуса блока рассчитываем по ф-ле: Мк = Мпз+Муг+Мкп, где");
    writeLine("Мпз - масса передней и задней стенки блока, Муг - масса 4-х уголков");
    writeLine("крепления 10х10хL толщ. 1 мм, Мкп - масса коммутационной платы.");
    writeLine("Мпз = 2*RoAl*H*B*Hпз/1E6, где ");
    writeLine("RoAl - плотность Al, Hпз - толщина стенок = 0.004 м.");
    writeLine("Здесь и далее H,B,L - высота, ширина и глубина блока соответственно.");
    writeLine("Мпз = 2*2700*" + F3(HousingH.at(h)) + "*" + F3(HousingB.at(h)) + "*0.004/1E6 = " +
                   F3(m.Walls) + " кг.");
    writeLine("Муг = 8E-8*RoAl*L");
    writeLine("Муг = 8E-8*2700*" + F3(HousingL.at(h)) + " = " + F3(m.Angles) + " кг.");
    writeLine("Мкп = RoPP*L*B*Hкп/1E6, где ");
    writeLine("Нкп - толщина коммутационной платы = 0.004 м");
    writeLine("Мкп = " + PlainText(BoardDensity) + "*" + F3(HousingL.at(h)) + "*" +
                   F3(HousingB.at(h)) + "*0.004/1E6 = " + F3(m.Backplane) + " кг.");
    writeLine("Mк = " + F3(m.Walls) + "+" + F3(m.Angles) + "+" + F3(m.Backplane) +
                   " = " + F3(m.Housing) + " кг.");
    writeLine("M = " + F3(m.Cell) + "*" + IntText(v.CellCount) + "+" + F3(m.Housing) +
                   " = " + F3(v.Mass) + " кг.");
}
