/*
 * Runs the design core on one fixed set of inputs and writes out how the figures of variant 1 come
 * about, as an HTML table put into a page. The inputs go through the core's own checks and the
 * search for the best variant runs; only then do the row builders read the variants and the
 * current parts, which they share as global state. In most rows the middle column spells out the
 * arithmetic, partly recomputed here, while the last column prints what the core stored. The
 * formulas here therefore have to stay in step with the core's.
 */
#include "WorkedExample.h"

#include <cmath>
#include <initializer_list>

#include "design/InputChecks.h"
#include "design/Maindef.h"
#include "design/VariantTexts.h"

namespace {

using std::string;

// The example: the wizard's first choice in every list, the defaults of the
// fields that have one and the catalogue's values for the others.
constexpr int32_t kPackageRow = 0;
// A list row, counted from 0. The connector, control element and construction type tables are read
// at this plus one, while PackageTable is read at the row itself.
constexpr int32_t kFirstChoice = 0;
// Variants are numbered from 1, and this is used directly as the index into Variants.
constexpr int32_t kVariant = 1;
// Decimals of a value that is not exact with few digits.
constexpr int32_t kQuotientDecimals = 2;
// The shares add up to K, which is shown with 4 decimals. With weights of 1, three shares rounded
// to 6 decimals put the sum off by at most 0.0000015.
constexpr int32_t kShareDecimals = 6;
// A printed decimal counts as the value itself when it reads back this close:
// the decimals the student typed are not exact in binary.
constexpr long double kSameValue = 1e-12L;
// A value that needs more decimals than this counts as inexact and is printed rounded, after "≈".
constexpr int32_t kMostExactDecimals = 8;

string N(long double value)
{
    return PlainText(value);
}

// The value's decimal when a few digits hold it exactly; empty otherwise.
string ExactText(long double value)
{
    // The fewest decimals are tried first, so the shortest text wins: for 2.5 no whole number
    // reads back close enough, and one decimal gives "2.5". The tolerance is relative above 1 and
    // absolute below it, so a value such as 1e-13 comes out as "0". A third never matches and
    // leaves the text empty.
    for (int32_t decimals = 0; decimals <= kMostExactDecimals; ++decimals) {
        const string text = FormatFixed(value, 18, decimals);
        if (std::fabs(ParseDecimal(text) - value) <= kSameValue * std::fmax(1.0L, std::fabs(value)))
            return text;
    }
    return {};
}

// " = value" when the value is exact as printed, " ≈ value" rounded otherwise.
string Result(long double value, int32_t decimals = kQuotientDecimals)
{
    // `decimals` matters only for a rounded value: with the default of 2, 0.125 still gives " =
    // 0.125", while a third gives " ≈ 0.33".
    const string exact = ExactText(value);
    return exact.empty() ? " ≈ " + FormatFixed(value, 18, decimals) : " = " + exact;
}

// The text goes in as markup and is not escaped, so a caller writes a greater-than sign as &gt;,
// as BlockRows does.
string Eq(const string& text)
{
    return "<span class=\"eq\">" + text + "</span>";
}

// Each equation of a row starts a line of its own, so that none is broken
// where the column wraps.
string Row(const string& quantity, string derivation, const string& shown)
{
    // Only a semicolon and a space right before an equation's span are turned into a line break;
    // equations joined by a comma stay on one line, and breaks already written by the caller do
    // not match. The replacement does not contain the pattern, so searching on from the same place
    // cannot loop for ever.
    const string between = "; <span";
    for (size_t at = derivation.find(between); at != string::npos; at = derivation.find(between, at))
        derivation.replace(at, between.size(), ";<br>\n<span");
    return "<tr><td>" + quantity + "</td><td>" + derivation + "</td><td>" + shown + "</td></tr>\n";
}

string Minus()
{
    return " − ";
}

// Nx or Ny: the whole part of the free length over the pitch, plus one.
string CountDerivation(const string& name, const string& freeLength, long double free, long double pitch, int32_t count)
{
    // The whole part is taken back from the core's count instead of being rounded here. For a free
    // length of 140 and a pitch of 20 the quotient is 7 and the count 8, and the equation is
    // complete. For 150 the quotient is 7.5, so a second line shows it, to explain where the 7 in
    // brackets comes from.
    const long double quotient = free / pitch;
    const string whole = IntText(count - 1);
    string text = Eq(name + " = [" + freeLength + "/" + N(pitch) + "] + 1 = [" + N(free) + "/" + N(pitch) + "] + 1 = " +
                     whole + " + 1 = " + IntText(count));
    if (ExactText(quotient) != whole)
        text += ",<br>\nгде " + Eq(N(free) + "/" + N(pitch) + Result(quotient));
    return text;
}

// The part data come straight from the catalogue tables, but the IC count, board thickness, cell
// spacing and weight come from the design store, so this runs after the inputs have been checked.
// One weight is printed for all of them, which holds only while WorkedExampleSection passes equal
// weights.
string InputData()
{
    const TIcPackage& ic = PackageTable[kPackageRow];
    const TConnector& connector = ConnectorTable[kFirstChoice + 1];
    const TControlElement& control = ControlElementTable[kFirstChoice + 1];
    return "<p>Данные: " + IntText(IcCount) + " ИС в корпусе " + ic.Name + " с " + IntText(ic.Pins) +
           " выводами (Мис = " + N(ic.Mass) + " г, lx = " + N(ic.SizeX) + ", ly = " + N(ic.SizeY) +
           ", tx = " + N(ic.PitchX) + ", ty = " + N(ic.PitchY) + " мм); «" +
           ConstructionTypeNames[kFirstChoice + 1] + "», Hпп = " + N(BoardThickness) + " мм, dhя = " +
           N(CellSpacing) + " мм, X1 = " + N(ic.MarginX) + " мм; соединитель " + connector.Name + " (" +
           N(connector.Mass) + " г, длина " + N(connector.Length) + ", высота " + N(connector.Height) +
           ", ширина " + N(connector.Width) + " мм); элемент контроля «" + control.Name + "» (" +
           N(control.Mass) + " г, высота " + N(control.Height) + ", ширина " + N(control.Width) +
           " мм); все веса " + N(Phi1) + ".</p>\n"
           "<p>Количество ИС, толщина платы и расстояние между ФЯ — значения, с которыми открываются их поля; "
           "остальное взято из <a href=\"catalogue.html#catalogue\">справочных данных</a> "
           "(при первом запуске эти поля пусты, а в списках ничего не выбрано).</p>\n";
}

string BoardRows(const TLayoutVariant& v, const TBoardSides& board)
{
    // The "≤" in this row is text and not a test: other example inputs must still give a connector
    // no longer than Lx.
    const Extended connectorLength = ConnectorTable.at(static_cast<size_t>(ConnectorType)).Length;
    const string side = v.ConnectorHorizontal ? "на горизонтальной стороне" : "на вертикальной стороне";
    string rows = Row("Lx, Ly",
                      side + ": " + Eq("Lx = " + N(board.Lx)) + ", " + Eq("Ly = " + N(board.Ly)) +
                          "; длина соединителя " + Eq(N(connectorLength) + " ≤ " + N(board.Lx)),
                      BoardSizeText(v.BoardSizeIndex) + (v.ConnectorHorizontal ? ", На гориз" : ", На верт"));
    // A row of n packages spans n − 1 pitches and one package size. That is why one size is taken
    // off the free length and one is added to the count. Along x a margin goes off at both ends;
    // along y the widths of the connector and the control element go off instead.
    const long double freeX = board.Lx - CurrentIc.MarginX * 2 - CurrentIc.SizeX;
    const long double freeY = board.Ly - CurrentConnector.Width - CurrentControl.Width - CurrentIc.SizeY;
    rows += Row("Nx",
                CountDerivation("Nx",
                                "(" + N(board.Lx) + " − 2·" + N(CurrentIc.MarginX) + Minus() + N(CurrentIc.SizeX) + ")",
                                freeX, CurrentIc.PitchX, v.Nx),
                IntText(v.Nx));
    rows += Row("Ny",
                CountDerivation("Ny",
                                "(" + N(board.Ly) + Minus() + N(CurrentConnector.Width) + Minus() +
                                    N(CurrentControl.Width) + Minus() + N(CurrentIc.SizeY) + ")",
                                freeY, CurrentIc.PitchY, v.Ny),
                IntText(v.Ny));
    // The cast comes before the division so that the fraction survives. With 100 ICs on boards of
    // 8·6 the quotient is printed as ≈ 2.08 and a separate equation rounds it up to 3; on boards
    // of 5·4 it is exactly 5, and the row says that nothing was rounded.
    const int32_t perBoard = v.Nx * v.Ny;
    const long double cells = static_cast<long double>(IcCount) / perBoard;
    const string quotient = IntText(IcCount) + "/(" + IntText(v.Nx) + "·" + IntText(v.Ny) + ")";
    rows += Row("Nфя",
                ExactText(cells) == IntText(v.CellCount)
                    ? Eq("Nфя = " + quotient + " = " + IntText(v.CellCount)) + ", целое: не округляется"
                    : Eq(quotient + Result(cells)) + ", вверх до целого: " + Eq("Nфя = " + IntText(v.CellCount)),
                IntText(v.CellCount));
    return rows;
}

// The scheme decides which side of the package lies along which inner size. The package height
// gets + 30 wherever it lands, and the inner length gets + 50 + 30. In the default case both fall
// on the inner length, hence its three terms: a height of 200 gives 200 + 30 + 50 + 30 = 310. The
// allowances are only printed here; the totals are the core's, so a change to them there must be
// repeated in these texts.
string InnerSizes(const TLayoutVariant& v)
{
    const string l = N(v.PackageL), h = N(v.PackageH), b = N(v.PackageB);
    const string inL = N(v.InnerL), inH = N(v.InnerH), inB = N(v.InnerB);
    switch (v.LayoutScheme) {
    case 1:
        return Eq("Lвн = " + l + " + 50 + 30 = " + inL) + "; " + Eq("Hвн = Bп = " + inH) + "; " +
               Eq("Bвн = " + h + " + 30 = " + inB);
    case 3:
        return Eq("Lвн = " + l + " + 50 + 30 = " + inL) + "; " + Eq("Hвн = " + h + " + 30 = " + inH) + "; " +
               Eq("Bвн = Bп = " + inB);
    case 4:
        return Eq("Lвн = " + b + " + 50 + 30 = " + inL) + "; " + Eq("Hвн = " + h + " + 30 = " + inH) + "; " +
               Eq("Bвн = Lп = " + inB);
    default:
        return Eq("Lвн = " + h + " + 30 + 50 + 30 = " + inL) + "; " + Eq("Hвн = Bп = " + inH) + "; " +
               Eq("Bвн = Lп = " + inB);
    }
}

string BlockRows(const TLayoutVariant& v, const TBoardSides& board)
{
    // These three are computed again because the equations need the steps between. With a
    // thickness of 1, a tallest part of 5 and a spacing of 7, the cell height is 1.5 + 1 + 5 = 7.5
    // and the pitch 14.5, so 3 cells make a package 43.5 long. The package sizes themselves are
    // taken from the variant.
    const long double tallest = TallerPartHeight();
    const long double cellHeight = 1.5L + BoardThickness + tallest;
    const long double cellPitch = cellHeight + CellSpacing;
    string rows = Row("Пакет",
                      Eq("hя = 1.5 + " + N(BoardThickness) + " + " + N(tallest) + " = " + N(cellHeight)) + "; " +
                          Eq("Hя = " + N(cellHeight) + " + " + N(CellSpacing) + " = " + N(cellPitch)) + "; " +
                          Eq("Lп = " + N(cellPitch) + "·" + IntText(v.CellCount) + " = " + N(v.PackageL)) + "; " +
                          Eq("Hп = Ly = " + N(v.PackageH)) + "; " +
                          Eq("Bп = " + N(board.Lx) + " + 2·4 = " + N(v.PackageB)),
                      DimensionsText(v.PackageL, v.PackageH, v.PackageB));
    rows += Row("Внутри", "схема " + IntText(v.LayoutScheme) + ": " + InnerSizes(v),
                DimensionsText(v.InnerL, v.InnerH, v.InnerB));
    // One index serves the housing's name and its three sizes. The comparisons below are printed
    // as they stand; the housing was already chosen when the variant was computed.
    const auto housing = static_cast<size_t>(v.HousingIndex);
    rows += Row("Корпус",
                "наименьший по объёму из корпусов, больших блока по всем трём размерам: " + HousingNames[housing] +
                    ", " + Eq("L = " + N(HousingL[housing]) + " &gt; " + N(v.InnerL)) + ", " +
                    Eq("H = " + N(HousingH[housing]) + " &gt; " + N(v.InnerH)) + ", " +
                    Eq("B = " + N(HousingB[housing]) + " &gt; " + N(v.InnerB)),
                HousingText(v.HousingIndex));
    return rows;
}

string MassRow(const TLayoutVariant& v, const TBoardSides& board)
{
    // Part masses are in grams and are divided by 1000, since the row is in kilograms. Sizes are
    // in millimetres, so the board's volume is divided by 1E9: a board 1 thick and 170 by 200
    // gives 2470·34000/1E9 = 0.08398 kg. The walls and the switching panel multiply an area by
    // 0.004, already in metres, and so divide by 1E6 only. The angles take the length in
    // millimetres with no divisor: 400 gives 0.0864 kg.
    const auto housing = static_cast<size_t>(v.HousingIndex);
    const long double l = HousingL[housing], h = HousingH[housing], b = HousingB[housing];
    const long double icMass = CurrentIc.Mass / 1000;
    const long double connectorMass = CurrentConnector.Mass / 1000;
    const long double controlMass = CurrentControl.Mass / 1000;
    const long double boardMass = 2470 * BoardThickness * board.Lx * board.Ly / 1e9L;
    const long double cellMass = icMass * v.Nx * v.Ny + boardMass + connectorMass + controlMass;
    const long double walls = 2 * 2700 * h * b * 0.004L / 1e6L;
    const long double angles = 8e-8L * 2700 * l;
    const long double switching = 2470 * l * b * 0.004L / 1e6L;
    const long double housingMass = walls + angles + switching;
    // This total only ends the printed derivation. The last column shows the variant's own mass,
    // so a formula that differs from the core's would make the two disagree on the page.
    const long double mass = cellMass * v.CellCount + housingMass;
    const string derivation =
        Eq("Мпп = 2470·" + N(BoardThickness) + "·" + N(board.Lx) + "·" + N(board.Ly) + "/1E9" + Result(boardMass)) +
        " кг; " +
        Eq("Mf = " + N(icMass) + "·" + IntText(v.Nx) + "·" + IntText(v.Ny) + " + " + N(boardMass) + " + " +
           N(connectorMass) + " + " + N(controlMass) + Result(cellMass)) +
        " кг;<br>\n" + Eq("Мпз = 2·2700·" + N(h) + "·" + N(b) + "·0.004/1E6" + Result(walls)) + " кг; " +
        Eq("Муг = 8E-8·2700·" + N(l) + Result(angles)) + " кг; " +
        Eq("Мкп = 2470·" + N(l) + "·" + N(b) + "·0.004/1E6" + Result(switching)) + " кг;<br>\n" +
        Eq("Мк = " + N(walls) + " + " + N(angles) + " + " + N(switching) + Result(housingMass)) + " кг; " +
        Eq("M = " + N(cellMass) + "·" + IntText(v.CellCount) + " + " + N(housingMass) + Result(mass)) + " кг";
    return Row("Масса", derivation, FormatFixed(v.Mass, 10, 2));
}

// The largest value of a criterion among all variants.
long double Largest(Extended TLayoutVariant::*criterion)
{
    // Starting from 0 suits criteria that are not negative. Slot 0 of Variants is not read, and
    // the variants must have been computed before.
    long double most = 0;
    for (int32_t k = 1; k <= VariantCount; ++k)
        most = std::fmax(most, Variants.at(static_cast<size_t>(k)).*criterion);
    return most;
}

string RatingRows(const TLayoutVariant& v)
{
    // The stored volume is scaled by 1000 to match the printed product of millimetres over 1E6:
    // 400·200·300/1E6 = 24 dm³ for a stored 0.024. The largest volume below is scaled the same
    // way, so their ratio is unaffected.
    const long double volume = v.Volume * 1000;
    const auto housing = static_cast<size_t>(v.HousingIndex);
    string rows = Row("Объём",
                      Eq("V = " + N(HousingL[housing]) + "·" + N(HousingH[housing]) + "·" + N(HousingB[housing]) +
                         "/1E6" + Result(volume)) +
                          " дм³",
                      FormatFixed(volume, 10, 2));
    // General format, because two fixed decimals would show a value like 1E-4·3 = 0.0003 as zero.
    rows += Row("Инт. отк.", Eq("Lam = 1E-4·" + IntText(v.CellCount) + Result(v.FailureIntensity)),
                FormatNumber(v.FailureIntensity, TFloatFormat::General, 10, 2));
    const long double mostMass = Largest(&TLayoutVariant::Mass);
    const long double mostVolume = Largest(&TLayoutVariant::Volume) * 1000;
    const long double mostFailure = Largest(&TLayoutVariant::FailureIntensity);
    // The shares as printed, so that their sum below is the sum of what is shown.
    const string shares[3] = {FormatFixed(v.Mass / mostMass, 18, kShareDecimals),
                              FormatFixed(volume / mostVolume, 18, kShareDecimals),
                              FormatFixed(v.FailureIntensity / mostFailure, 18, kShareDecimals)};
    // The rounded texts are read back on purpose. Three shares of a third, each printed as
    // 0.333333, add up to 0.999999 with weights of 1, which a reader can check; the unrounded
    // shares would give 1. The equation starts with "K ≈" because its terms are already rounded,
    // and the last column shows the core's own index.
    const long double sum = Phi1 * ParseDecimal(shares[0]) + Phi2 * ParseDecimal(shares[1]) +
                            Phi3 * ParseDecimal(shares[2]);
    rows += Row("K",
                "наибольшие среди " + IntText(VariantCount) + " вариантов: " + Eq("mmax = " + N(mostMass)) +
                    " кг, " + Eq("Vmax = " + N(mostVolume)) + " дм³, " + Eq("λmax = " + N(mostFailure)) + ";<br>\n" +
                    Eq("m/mmax = " + N(v.Mass) + "/" + N(mostMass) + Result(v.Mass / mostMass, kShareDecimals)) +
                    "; " +
                    Eq("V/Vmax = " + N(volume) + "/" + N(mostVolume) + Result(volume / mostVolume, kShareDecimals)) +
                    "; " +
                    Eq("λ/λmax = " + N(v.FailureIntensity) + "/" + N(mostFailure) +
                       Result(v.FailureIntensity / mostFailure, kShareDecimals)) +
                    ";<br>\n" +
                    Eq("K ≈ " + N(Phi1) + "·" + shares[0] + " + " + N(Phi2) + "·" + shares[1] + " + " + N(Phi3) +
                       "·" + shares[2] + Result(sum, kShareDecimals)),
                FormatFixed(v.QualityIndex, 10, 4));
    return rows;
}

} // namespace

// The order matters: the store is reset, the three sets of inputs are checked, the best variant is
// searched for, and only then are the variants read and the rows built. It leaves the example in
// the shared store.
string WorkedExampleSection()
{
    ResetDesignStore();
    const TIcPackage& ic = PackageTable[kPackageRow];
    const TConnector& connector = ConnectorTable[kFirstChoice + 1];
    const TControlElement& control = ControlElementTable[kFirstChoice + 1];
    // The checks take texts as typed into the fields, so catalogue numbers are turned into text
    // first. The 100 here and the 1 and 7 below are the values InputData describes as those the
    // fields open with, so they must follow the wizard's defaults.
    CheckIcData({{"100", N(ic.Mass), N(ic.SizeX), N(ic.SizeY), N(ic.PitchX), N(ic.PitchY)}, kPackageRow});
    // The texts are matched to the fields by position alone, so their order must not change.
    CheckBlockData({{"1", "7", N(ic.MarginX), N(connector.Mass), N(connector.Length), N(connector.Height),
                     N(connector.Width), N(control.Mass), N(control.Height), N(control.Width)},
                    kFirstChoice,
                    kFirstChoice,
                    kFirstChoice});
    CheckWeights({{"1", "1", "1", "1"}});
    FindBestVariant();

    const TLayoutVariant& v = Variants.at(kVariant);
    const TBoardSides board = BoardSidesOf(v);
    const TLayoutVariant& best = Variants.at(static_cast<size_t>(BestVariant));
    return "<h2><a name=\"example\">Пример: вариант " + IntText(kVariant) + "</a></h2>\n" + InputData() +
           "<p>Вариант " + IntText(kVariant) + ": плата " + BoardSizeText(v.BoardSizeIndex) + ", соединитель " +
           (v.ConnectorHorizontal ? "на горизонтальной" : "на вертикальной") + " стороне, схема " +
           IntText(v.LayoutScheme) +
           ". Знак ≈ стоит перед округлённым числом; программа считает с полной точностью, а таблица главного "
           "окна показывает числа округлёнными.</p>\n"
           "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
           "<tr><th>Величина</th><th>Расчёт</th><th>В таблице</th></tr>\n" +
           BoardRows(v, board) + BlockRows(v, board) + MassRow(v, board) + RatingRows(v) + "</table>\n<p>Наименьший K, " +
           FormatFixed(best.QualityIndex, 10, 4) + ", у варианта " + IntText(BestVariant) + " (плата " +
           BoardSizeText(best.BoardSizeIndex) + "): он и будет наилучшим.</p>\n";
}

string WithWorkedExample(const string& page)
{
    // The last closing tag is the one searched for, so an earlier mention of it in the page does
    // no harm. A page without one gets the section at its very end.
    const string end = "</body>";
    const size_t at = page.rfind(end);
    string result = page;
    result.insert(at == string::npos ? result.size() : at, WorkedExampleSection());
    return result;
}
