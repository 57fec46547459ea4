#include "Derivations.h"

#include "design/Maindef.h"

void ExplainColumn(int column, int k, const LineSink& writeLine, const CellTextSource& shownCell)
{
    if (k < 1 || k > VariantCount)
        return;
    switch (column) {
    case 4:
        ExplainNx(writeLine, k);
        break;
    case 5:
        ExplainNy(writeLine, k);
        break;
    case 6:
        ExplainCellCount(writeLine, k);
        break;
    case 7:
        ExplainPackageSize(writeLine, shownCell, k);
        break;
    case 8:
        ExplainInnerSize(writeLine, k);
        break;
    case 10:
        ExplainMass(writeLine, k);
        break;
    case 11:
        ExplainVolume(writeLine, k);
        break;
    case 12:
        ExplainFailureIntensity(writeLine, k);
        break;
    case 13:
        ExplainQuality(writeLine, shownCell, k);
        break;
    default:
        // The variant number and the columns of the inputs have no derivation.
        break;
    }
}
