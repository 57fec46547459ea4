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

void ExplainInnerSize(const LineSink& writeLine, int k)
{
    const TLayoutVariant& v = explain::VariantAt(k);
    writeLine("Расчёт размеров внутреннего объема блока");
    writeLine("");
    writeLine("Вариант компоновки блока - " + IntText(v.LayoutScheme));
    // The gaps hз2, hз3 and hз4 are the allowances 30, 50 and 30 of the computation.
    switch (v.LayoutScheme) {
    case 1:
        writeLine("Глубина Lвн = Lп+hз3+hз4");
        writeLine("Lвн =" + F10(v.PackageL) + "+50+30 = " + F10(v.InnerL) + " мм.");
        writeLine("Высота Hвн = Bп = " + F10(v.PackageB) + " мм.");
        writeLine("Ширина Bвн = Hп + hз2");
        writeLine("Bвн = " + F10(v.PackageH) + "+30 = " + F10(v.InnerB) + " мм.");
        break;
    case 3:
        writeLine("Глубина Lвн = Lп+hз3+hз4");
        writeLine("Lвн =" + F10(v.PackageL) + "+50+30 = " + F10(v.InnerL) + " мм.");
        writeLine("Высота Hвн = Hп + hз2");
        writeLine("Hвн = " + F10(v.PackageH) + "+30 = " + F10(v.InnerH) + " мм.");
        writeLine("Ширина Bвн = Bп = " + F10(v.PackageB) + " мм.");
        break;
    case 4:
        writeLine("Глубина Lвн = Bп+hз3+hз4");
        writeLine("Lвн =" + F10(v.PackageB) + "+50+30 = " + F10(v.InnerL) + " мм.");
        writeLine("Высота Hвн = Hп + hз2");
        writeLine("Hвн = " + F10(v.PackageH) + "+30 = " + F10(v.InnerH) + " мм.");
        writeLine("Ширина Bвн = Lп = " + F10(v.InnerB) + " мм.");
        break;
    case 5:
        // In this scheme the package stands on its side: the depth is made of its
        // height, so the sum names and shows Hп.
        writeLine("Глубина Lвн = Hп+hз2+hз3+hз4");
        writeLine("Lвн =" + F10(v.PackageH) + "+30+50+30 = " + F10(v.InnerL) + " мм.");
        writeLine("Высота Hвн = Bп = " + F10(v.InnerH) + " мм.");
        writeLine("Ширина Bвн = Lп = " + F10(v.InnerB) + " мм.");
        break;
    default:
        break;
    }
}

void ExplainVolume(const LineSink& writeLine, int k)
{
    const TLayoutVariant& v = explain::VariantAt(k);
    const auto h = static_cast<std::size_t>(v.HousingIndex);
    writeLine("Расчёт объема блока");
    writeLine("");
    writeLine("V = L*H*B/1E6 дм.куб. , где");
    writeLine("L - глубина блока, мм.,");
    writeLine("H - высота блока, мм.,");
    writeLine("B - ширина блока, мм.,");
    // The volume is held in cubic metres and shown in cubic decimetres.
    writeLine("V = " + F10(HousingL.at(h)) + "*" + F10(HousingH.at(h)) + "*" +
                   F10(HousingB.at(h)) + "/1E6 = " + FormatFixed(v.Volume * 1000.0L, 10, 2) +
                   " дм.куб.");
}

void ExplainFailureIntensity(const LineSink& writeLine, int k)
{
    const TLayoutVariant& v = explain::VariantAt(k);
    writeLine("Расчёт интенсивности отказов блока");
    writeLine("");
    writeLine("Lam = 1E-4*Nf, где");
    writeLine("Nf - количество ФЯ в блоке, т.е. количество разъёмов.");
    writeLine("Lam = 1E-4*" + IntText(v.CellCount) + " = " +
                   FormatNumber(v.FailureIntensity, TFloatFormat::General, 10, 2));
}
