#include "Grading.h"

#include "design/Maindef.h"
#include "CatalogueValues.h"
#include "datafile/DataFile.h"
#include "design/ResultColumns.h"
#include "design/WizardSteps.h"
#include "PageInputs.h"
#include "mainwindow/ResultTexts.h"

namespace {

// The wizard's pages of data, by their index.
constexpr int32_t kIcDataPage = 2;
constexpr int32_t kBlockDataPage = 3;
constexpr int32_t kWeightsPage = 4;

// The page as the student sees it named in the wizard's step indicator.
TGrading Refusal(int32_t page, const TPageCheck& check)
{
    // Without a variant the wizard sends the student back to the IC data.
    return {false, "шаг " + WizardStepMention(check.backToIcData ? kIcDataPage : page), check.message};
}

} // namespace

TGrading Grade(const TInputTexts& inputs)
{
    ResetDesignStore();
    if (const TPageCheck check = CheckIcData(IcDataOf(inputs)); !check.accepted)
        return Refusal(kIcDataPage, check);
    if (const TPageCheck check = CheckBlockData(BlockDataOf(inputs)); !check.accepted)
        return Refusal(kBlockDataPage, check);
    if (const TPageCheck check = CheckWeights(WeightsOf(inputs)); !check.accepted)
        return Refusal(kWeightsPage, check);
    FindBestVariant();
    return {true, {}, {}};
}

bool BestIsSingle()
{
    const long double least = Variants.at(static_cast<size_t>(BestVariant)).QualityIndex;
    const std::string shown = ResultCellFor(ResultColumn::Quality, BestVariant);
    for (int32_t k = 1; k <= VariantCount; ++k) {
        if (k == BestVariant)
            continue;
        if (!(least < Variants.at(static_cast<size_t>(k)).QualityIndex) || ResultCellFor(ResultColumn::Quality, k) == shown)
            return false;
    }
    return true;
}

// The wizard's message keeps its line breaks, each further line indented under the file.
std::string RefusalText(const std::string& file, const TGrading& grading)
{
    std::string text = file + ": мастер не примет исходные данные (" + grading.refusedPage + "):";
    std::string line;
    for (const char c : grading.message + '\n') {
        if (c == '\n') {
            text += "\n  " + line;
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return text;
}

TInputTexts KeyInputs(const TDataFileReading& reading)
{
    if (reading.assignment && reading.assignment->taskOnly)
        return WithCatalogueValues(*reading.inputs);
    return *reading.inputs;
}
