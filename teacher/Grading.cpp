#include "Grading.h"

#include "Maindef.h"
#include "PageInputs.h"
#include "ResultTexts.h"

namespace {

constexpr int kQualityColumn = 13;

TGrading Refusal(const char* page, const TPageCheck& check)
{
    // Without a variant the wizard sends the student back to the IC data.
    return {false, check.backToIcData ? "Данные блоков 1" : page, check.message};
}

} // namespace

TGrading Grade(const TInputTexts& inputs)
{
    ResetDesignStore();
    if (const TPageCheck check = CheckIcData(IcDataOf(inputs)); !check.accepted)
        return Refusal("Данные блоков 1", check);
    if (const TPageCheck check = CheckBlockData(BlockDataOf(inputs)); !check.accepted)
        return Refusal("Данные блоков 2", check);
    if (const TPageCheck check = CheckWeights(WeightsOf(inputs)); !check.accepted)
        return Refusal("Весовые коэффициенты", check);
    FindBestVariant();
    return {true, {}, {}};
}

bool BestIsSingle()
{
    const long double least = Variants.at(static_cast<size_t>(BestVariant)).QualityIndex;
    const std::string shown = ResultCellFor(kQualityColumn, BestVariant);
    for (int32_t k = 1; k <= VariantCount; ++k) {
        if (k == BestVariant)
            continue;
        if (!(least < Variants.at(static_cast<size_t>(k)).QualityIndex) || ResultCellFor(kQualityColumn, k) == shown)
            return false;
    }
    return true;
}
