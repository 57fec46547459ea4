#include "ResultsSnapshot.h"

#include <utility>

TResultsSnapshot TResultsSnapshot::Take(std::string handOffText)
{
    TResultsSnapshot taken;
    taken.icCount = IcCount;
    taken.packageIndex = PackageIndex;
    taken.constructionType = ConstructionType;
    taken.connectorType = ConnectorType;
    taken.controlType = ControlType;
    taken.boardThickness = BoardThickness;
    taken.cellSpacing = CellSpacing;
    taken.phi1 = Phi1;
    taken.phi2 = Phi2;
    taken.phi3 = Phi3;
    taken.phi8 = Phi8;
    taken.currentIc = CurrentIc;
    taken.currentConnector = CurrentConnector;
    taken.currentControl = CurrentControl;
    taken.variants = Variants;
    taken.variantCount = VariantCount;
    taken.bestVariant = BestVariant;
    taken.normalizedValues = NormalizedValues;
    taken.handOffText = std::move(handOffText);
    return taken;
}

void TResultsSnapshot::Restore() const
{
    IcCount = icCount;
    PackageIndex = packageIndex;
    ConstructionType = constructionType;
    ConnectorType = connectorType;
    ControlType = controlType;
    BoardThickness = boardThickness;
    CellSpacing = cellSpacing;
    Phi1 = phi1;
    Phi2 = phi2;
    Phi3 = phi3;
    Phi8 = phi8;
    CurrentIc = currentIc;
    CurrentConnector = currentConnector;
    CurrentControl = currentControl;
    Variants = variants;
    VariantCount = variantCount;
    BestVariant = bestVariant;
    NormalizedValues = normalizedValues;
}
