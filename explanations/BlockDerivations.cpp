// The block-level derivations of the inner size, the volume and the failure
// intensity of the block.
#include "Derivations.h"

#include "DerivationText.h"

namespace {

std::string F10(long double value)
{
    return FormatFixed(value, 10, 1);
}

} // namespace

void ExplainInnerSize(const LineSink& AppendCalcLine, int k)
{
    const TLayoutVariant& v = explain::VariantAt(k);
    AppendCalcLine("Расчёт размеров внутреннего объема блока");
    AppendCalcLine("");
    AppendCalcLine("Вариант компоновки блока - " + IntText(v.LayoutScheme));
    // The gaps hз2, hз3 and hз4 are the allowances 30, 50 and 30 of the computation.
    switch (v.LayoutScheme) {
    case 1:
        AppendCalcLine("Глубина Lвн = Lп+hз3+hз4");
        AppendCalcLine("Lвн =" + F10(v.PackageL) + "+50+30 = " + F10(v.InnerL) + " мм.");
        AppendCalcLine("Высота Hвн = Bп = " + F10(v.PackageB) + " мм.");
        AppendCalcLine("Ширина Bвн = Hп + hз2");
        AppendCalcLine("Bвн = " + F10(v.PackageH) + "+30 = " + F10(v.InnerB) + " мм.");
        break;
    case 3:
        AppendCalcLine("Глубина Lвн = Lп+hз3+hз4");
        AppendCalcLine("Lвн =" + F10(v.PackageL) + "+50+30 = " + F10(v.InnerL) + " мм.");
        AppendCalcLine("Высота Hвн = Hп + hз2");
        AppendCalcLine("Hвн = " + F10(v.PackageH) + "+30 = " + F10(v.InnerH) + " мм.");
        AppendCalcLine("Ширина Bвн = Bп = " + F10(v.PackageB) + " мм.");
        break;
    case 4:
        AppendCalcLine("Глубина Lвн = Bп+hз3+hз4");
        AppendCalcLine("Lвн =" + F10(v.PackageB) + "+50+30 = " + F10(v.InnerL) + " мм.");
        AppendCalcLine("Высота Hвн = Hп + hз2");
        AppendCalcLine("Hвн = " + F10(v.PackageH) + "+30 = " + F10(v.InnerH) + " мм.");
        AppendCalcLine("Ширина Bвн = Lп = " + F10(v.InnerB) + " мм.");
        break;
    case 5:
        // In this scheme the package stands on its side: the depth is made of its
        // height, so the sum names and shows Hп.
        AppendCalcLine("Глубина Lвн = Hп+hз2+hз3+hз4");
        AppendCalcLine("Lвн =" + F10(v.PackageH) + "+30+50+30 = " + F10(v.InnerL) + " мм.");
        AppendCalcLine("Высота Hвн = Bп = " + F10(v.InnerH) + " мм.");
        AppendCalcLine("Ширина Bвн = Lп = " + F10(v.InnerB) + " мм.");
        break;
    default:
        break;
    }
}

void ExplainVolume(const LineSink& AppendCalcLine, int k)
{
    const TLayoutVariant& v = explain::VariantAt(k);
    const auto h = static_cast<std::size_t>(v.HousingIndex);
    AppendCalcLine("Расчёт объема блока");
    AppendCalcLine("");
    AppendCalcLine("V = L*H*B/1E6 дм.куб. , где");
    AppendCalcLine("L - глубина блока, мм.,");
    AppendCalcLine("H - высота блока, мм.,");
    AppendCalcLine("B - ширина блока, мм.,");
    // The volume is held in cubic metres and shown in cubic decimetres.
    AppendCalcLine("V = " + F10(HousingL.at(h)) + "*" + F10(HousingH.at(h)) + "*" +
                   F10(HousingB.at(h)) + "/1E6 = " + FormatFixed(v.Volume * 1000.0L, 10, 2) +
                   " дм.куб.");
}

void ExplainFailureIntensity(const LineSink& AppendCalcLine, int k)
{
    const TLayoutVariant& v = explain::VariantAt(k);
    AppendCalcLine("Расчёт интенсивности отказов блока");
    AppendCalcLine("");
    AppendCalcLine("Lam = 1E-4*Nf, где");
    AppendCalcLine("Nf - количество ФЯ в блоке, т.е. количество разъёмов.");
    AppendCalcLine("Lam = 1E-4*" + IntText(v.CellCount) + " = " +
                   FormatNumber(v.FailureIntensity, TFloatFormat::General, 10, 2));
}
