#include "ResultsSnapshot.h"

#include <utility>

namespace {

// Calls copy with each variable of the store that a snapshot keeps and its place
// in the snapshot, so that taking and putting back cannot miss each other's.
template <typename Snapshot, typename Copy>
void EachKept(Snapshot& kept, Copy copy)
{
    copy(IcCount, kept.icCount);
    copy(PackageIndex, kept.packageIndex);
    copy(ConstructionType, kept.constructionType);
    copy(ConnectorType, kept.connectorType);
    copy(ControlType, kept.controlType);
    copy(BoardThickness, kept.boardThickness);
    copy(CellSpacing, kept.cellSpacing);
    copy(Phi1, kept.phi1);
    copy(Phi2, kept.phi2);
    copy(Phi3, kept.phi3);
    copy(Phi8, kept.phi8);
    copy(CurrentIc, kept.currentIc);
    copy(CurrentConnector, kept.currentConnector);
    copy(CurrentControl, kept.currentControl);
    copy(Variants, kept.variants);
    copy(VariantCount, kept.variantCount);
    copy(BestVariant, kept.bestVariant);
    copy(NormalizedValues, kept.normalizedValues);
}

} // namespace

TResultsSnapshot TResultsSnapshot::Take(std::string handOffText)
{
    TResultsSnapshot taken;
    EachKept(taken, [](const auto& store, auto& kept) { kept = store; });
    taken.handOffText = std::move(handOffText);
    return taken;
}

void TResultsSnapshot::Restore() const
{
    EachKept(*this, [](auto& store, const auto& kept) { store = kept; });
}
