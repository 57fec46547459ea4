/*
 * Turns a zero-based page index into one-based step texts; a page outside 0 to 6 gets an empty
 * name instead of reading past the array.
 */
#include "WizardSteps.h"

namespace {

const char* NameOf(int32_t page)
{
    return page >= 0 && page < WizardStepCount ? WizardStepNames[static_cast<size_t>(page)] : "";
}

} // namespace

std::string WizardStepTitle(int32_t page)
{
    return "Шаг " + std::to_string(page + 1) + " из " + std::to_string(WizardStepCount) + ". " + NameOf(page);
}

std::string WizardStepMention(int32_t page)
{
    return std::to_string(page + 1) + " «" + std::string(NameOf(page)) + "»";
}
