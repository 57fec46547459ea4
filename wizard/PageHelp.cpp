/*
 * Finds a page's help topic in a table that must keep the order of the pages; an index outside the
 * table gets the intro page's topic.
 */
#include "PageHelp.h"

#include <array>

#include "Enter2.h"
#include "help/HelpTopics.h"

const char* PageHelpTopic(int page)
{
    static constexpr std::array<const char*, TEnterDlg::PageCount> kTopics{
        HelpTopic::kIntroPage,     HelpTopic::kSchemes, HelpTopic::kIcDataPage,
        HelpTopic::kBlockDataPage, HelpTopic::kWeights, HelpTopic::kVariants,
        HelpTopic::kClosingPage,
    };
    return page >= 0 && page < TEnterDlg::PageCount ? kTopics[static_cast<std::size_t>(page)] : HelpTopic::kIntroPage;
}
