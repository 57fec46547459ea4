#include "ResultsSnapshot.h"

TResultsSnapshot TResultsSnapshot::Take()
{
    return {Variants, VariantCount, BestVariant, NormalizedValues};
}

void TResultsSnapshot::Restore() const
{
    Variants = variants;
    VariantCount = variantCount;
    BestVariant = bestVariant;
    NormalizedValues = normalizedValues;
}
