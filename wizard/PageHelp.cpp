#include "PageHelp.h"

#include <array>

#include "Enter2.h"
#include "HelpTopics.h"
#include "WizardTexts.h"

const char* PageHelpTopic(int page)
{
    static constexpr std::array<const char*, TEnterDlg::PageCount> kTopics{
        HelpTopic::kIntroPage,     WizardTexts::kSchemesTopic, HelpTopic::kIcDataPage,
        HelpTopic::kBlockDataPage, WizardTexts::kWeightsTopic, WizardTexts::kVariantsTopic,
        HelpTopic::kClosingPage,
    };
    return page >= 0 && page < TEnterDlg::PageCount ? kTopics[static_cast<std::size_t>(page)] : HelpTopic::kIntroPage;
}
