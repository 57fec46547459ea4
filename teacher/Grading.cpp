#include "Grading.h"

#include "design/Maindef.h"
#include "CatalogueValues.h"
#include "datafile/DataFile.h"
#include "design/ResultColumns.h"
#include "PageInputs.h"
#include "mainwindow/ResultTexts.h"

namespace {

// The wizard's pages as a student sees them: the step and what it asks for.
constexpr char kIcDataStep[] = "шаг 3, данные ИС";
constexpr char kBlockDataStep[] = "шаг 4, данные блока";
constexpr char kWeightsStep[] = "шаг 5, весовые коэффициенты";

TGrading Refusal(const char* step, const TPageCheck& check)
{
    // Without a variant the wizard sends the student back to the IC data.
    return {false, check.backToIcData ? kIcDataStep : step, check.message};
}

} // namespace

TGrading Grade(const TInputTexts& inputs)
{
    ResetDesignStore();
    if (const TPageCheck check = CheckIcData(IcDataOf(inputs)); !check.accepted)
        return Refusal(kIcDataStep, check);
    if (const TPageCheck check = CheckBlockData(BlockDataOf(inputs)); !check.accepted)
        return Refusal(kBlockDataStep, check);
    if (const TPageCheck check = CheckWeights(WeightsOf(inputs)); !check.accepted)
        return Refusal(kWeightsStep, check);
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
