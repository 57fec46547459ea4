/*
 * Maps a results-table column to its derivation routine and hands on the line sink; the package
 * and quality routines also get the cell source, because they quote cells as shown.
 */
#include "Derivations.h"

#include "design/Maindef.h"
#include "design/ResultColumns.h"

void ExplainColumn(int column, int k, const LineSink& writeLine, const CellTextSource& shownCell)
{
    // The routines rely on this check: Variants has room for MaxVariants, so with five variants k
    // = 6 could still pass the at() in VariantAt and print an unused entry.
    if (k < 1 || k > VariantCount)
        return;
    switch (column) {
    case ResultColumn::Nx:
        ExplainNx(writeLine, k);
        break;
    case ResultColumn::Ny:
        ExplainNy(writeLine, k);
        break;
    case ResultColumn::CellCount:
        ExplainCellCount(writeLine, k);
        break;
    case ResultColumn::Package:
        ExplainPackageSize(writeLine, shownCell, k);
        break;
    case ResultColumn::InnerSize:
        ExplainInnerSize(writeLine, k);
        break;
    case ResultColumn::Mass:
        ExplainMass(writeLine, k);
        break;
    case ResultColumn::Volume:
        ExplainVolume(writeLine, k);
        break;
    case ResultColumn::FailureIntensity:
        ExplainFailureIntensity(writeLine, k);
        break;
    case ResultColumn::Quality:
        ExplainQuality(writeLine, shownCell, k);
        break;
    default:
        // The variant number and the columns of the inputs have no derivation.
        break;
    }
}
