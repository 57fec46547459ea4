#include "Derivations.h"

#include "design/Maindef.h"

void ExplainColumn(int column, int k, const LineSink& AppendCalcLine, const CellTextSource& ResultCellText)
{
    if (k < 1 || k > VariantCount)
        return;
    switch (column) {
    case 4:
        ExplainNx(AppendCalcLine, k);
        break;
    case 5:
        ExplainNy(AppendCalcLine, k);
        break;
    case 6:
        ExplainCellCount(AppendCalcLine, k);
        break;
    case 7:
        ExplainPackageSize(AppendCalcLine, ResultCellText, k);
        break;
    case 8:
        ExplainInnerSize(AppendCalcLine, k);
        break;
    case 10:
        ExplainMass(AppendCalcLine, k);
        break;
    case 11:
        ExplainVolume(AppendCalcLine, k);
        break;
    case 12:
        ExplainFailureIntensity(AppendCalcLine, k);
        break;
    case 13:
        ExplainQuality(AppendCalcLine, ResultCellText, k);
        break;
    default:
        // The variant number and the columns of the inputs have no derivation.
        break;
    }
}
