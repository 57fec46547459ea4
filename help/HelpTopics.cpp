/*
 * Maps context strings to places in the help through one constant table, and builds the addresses
 * of its pages. A lookup scans the table, takes the first exact match and joins its page and
 * anchor into a URL; a string that matches nothing leads to the contents page. The search across
 * pages builds its links with the same page address function, so both kinds of link agree.
 */
#include "HelpTopics.h"

#include <array>

namespace {

// Context strings must differ, since a second entry with the same one would never be reached;
// pages may repeat, with the anchor telling the entries apart.
constexpr std::array kTopics{
    THelpTopic{HelpTopic::kSchemes, "schemes.html", "schemes"},
    THelpTopic{HelpTopic::kWeights, "weights.html", "weights"},
    THelpTopic{HelpTopic::kVariants, "variants.html", "variants"},
    THelpTopic{HelpTopic::kIntroPage, "guide.html", "page0"},
    THelpTopic{HelpTopic::kIcDataPage, "guide.html", "page2"},
    THelpTopic{HelpTopic::kBlockDataPage, "guide.html", "page3"},
    THelpTopic{HelpTopic::kClosingPage, "guide.html", "page6"},
    THelpTopic{HelpTopic::kResultsTab, "window.html", "results"},
    THelpTopic{HelpTopic::kSketchTab, "window.html", "sketch"},
    THelpTopic{HelpTopic::kChartTab, "window.html", "chart"},
    THelpTopic{HelpTopic::kReferenceTab, "window.html", "reference"},
    THelpTopic{HelpTopic::kFormulas, "formulas.html", "formulas"},
    THelpTopic{HelpTopic::kFormulaNx, "formulas.html", "nx"},
    THelpTopic{HelpTopic::kFormulaNy, "formulas.html", "ny"},
    THelpTopic{HelpTopic::kFormulaCellCount, "formulas.html", "cells"},
    THelpTopic{HelpTopic::kFormulaPackage, "formulas.html", "package"},
    THelpTopic{HelpTopic::kFormulaInnerSize, "formulas.html", "inner"},
    THelpTopic{HelpTopic::kFormulaMass, "formulas.html", "mass"},
    THelpTopic{HelpTopic::kFormulaVolume, "formulas.html", "volume"},
    THelpTopic{HelpTopic::kFormulaFailureIntensity, "formulas.html", "failure"},
    THelpTopic{HelpTopic::kFormulaQuality, "formulas.html", "quality"},
    THelpTopic{HelpTopic::kReportStudent, "report.html", "student"},
    THelpTopic{HelpTopic::kReportPreview, "report.html", "preview"},
};

} // namespace

std::span<const THelpTopic> HelpTopics()
{
    // The span only views the table, which lasts as long as the program, so callers may keep it.
    return kTopics;
}

QUrl HelpPageUrl(const QString& page)
{
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

QUrl ContentsUrl()
{
    return HelpPageUrl(QStringLiteral("index.html"));
}

QUrl TopicUrl(const QString& contextString)
{
    for (const THelpTopic& topic : kTopics) {
        // The comparison is case-sensitive. IDH_FORMULA_NX, for example, gives
        // qrc:/help/formulas.html with the fragment nx.
        if (contextString == QLatin1String(topic.contextString)) {
            QUrl url = HelpPageUrl(QString::fromLatin1(topic.page));
            url.setFragment(QString::fromLatin1(topic.anchor));
            return url;
        }
    }
    return ContentsUrl();
}
