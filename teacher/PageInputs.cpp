/*
 * Copies the texts of a data file into the input records of the three data pages, one function to
 * a page. The texts fill each record's array by place, so the order written here is what ties a
 * value to its field: swapping two entries would hand a check the wrong text without any
 * complaint. Chosen list entries go as positions, which ListPositionsOf finds from the same
 * inputs.
 */
#include "PageInputs.h"

#include "datafile/ListChoices.h"

namespace {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

TIcDataInput IcDataOf(const TInputTexts& in)
{
    TIcDataInput page;
    page.texts = {Utf8(in.icCount),  Utf8(in.icMass),   Utf8(in.icSizeX),
                  Utf8(in.icSizeY),  Utf8(in.icPitchX), Utf8(in.icPitchY)};
    page.packageRow = ListPositionsOf(in).packageRow;
    return page;
}

TBlockDataInput BlockDataOf(const TInputTexts& in)
{
    TBlockDataInput page;
    page.texts = {Utf8(in.boardThickness),  Utf8(in.cellSpacing),     Utf8(in.marginX),
                  Utf8(in.connectorMass),   Utf8(in.connectorLength), Utf8(in.connectorHeight),
                  Utf8(in.connectorWidth),  Utf8(in.controlMass),     Utf8(in.controlHeight),
                  Utf8(in.controlWidth)};
    // One look-up serves all three lists of this page.
    const TListPositions lists = ListPositionsOf(in);
    page.construction = lists.construction;
    page.connector = lists.connector;
    page.control = lists.control;
    return page;
}

TWeightsInput WeightsOf(const TInputTexts& in)
{
    TWeightsInput page;
    page.texts = {Utf8(in.weightMass), Utf8(in.weightVolume), Utf8(in.weightFailureRate), Utf8(in.weightCost)};
    return page;
}
