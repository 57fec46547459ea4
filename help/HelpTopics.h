// The topics of the program's own help: the context strings that windows ask for
// and the page and anchor each one opens at.
#pragma once

#include <QString>
#include <QUrl>

#include <span>

namespace HelpTopic {

// The wizard's three «Пояснение...» buttons.
inline constexpr char kSchemes[] = "IDH_KOMPTYPES";
inline constexpr char kWeights[] = "IDH_COEFF";
inline constexpr char kVariants[] = "IDH_VARIANTS";
// The guide's sections for the wizard pages that have no button of their own.
inline constexpr char kIntroPage[] = "IDH_GUIDE_INTRO";
inline constexpr char kIcDataPage[] = "IDH_GUIDE_IC_DATA";
inline constexpr char kBlockDataPage[] = "IDH_GUIDE_BLOCK_DATA";
inline constexpr char kClosingPage[] = "IDH_GUIDE_CLOSING";
// The guide's sections for the main window's four tabs.
inline constexpr char kResultsTab[] = "IDH_TAB_RESULTS";
inline constexpr char kSketchTab[] = "IDH_TAB_SKETCH";
inline constexpr char kChartTab[] = "IDH_TAB_CHART";
inline constexpr char kReferenceTab[] = "IDH_TAB_REFERENCE";
// The formulas, for the calculation window: the whole page, and the section
// that each derivation follows.
inline constexpr char kFormulas[] = "IDH_FORMULAS";
inline constexpr char kFormulaNx[] = "IDH_FORMULA_NX";
inline constexpr char kFormulaNy[] = "IDH_FORMULA_NY";
inline constexpr char kFormulaCellCount[] = "IDH_FORMULA_CELLS";
inline constexpr char kFormulaPackage[] = "IDH_FORMULA_PACKAGE";
inline constexpr char kFormulaInnerSize[] = "IDH_FORMULA_INNER";
inline constexpr char kFormulaMass[] = "IDH_FORMULA_MASS";
inline constexpr char kFormulaVolume[] = "IDH_FORMULA_VOLUME";
inline constexpr char kFormulaFailureIntensity[] = "IDH_FORMULA_FAILURE";
inline constexpr char kFormulaQuality[] = "IDH_FORMULA_QUALITY";

// The report's windows: the dialog of name and group, and the print preview.
inline constexpr char kReportStudent[] = "IDH_REPORT_STUDENT";
inline constexpr char kReportPreview[] = "IDH_REPORT_PREVIEW";

} // namespace HelpTopic

struct THelpTopic {
    const char* contextString;
    const char* page;   // file name in the help's resource folder
    const char* anchor; // name of the section on that page
};

// Every topic the program opens, in no particular order.
std::span<const THelpTopic> HelpTopics();

// Where the help's pages stand in the resources, and the contents page.
QUrl HelpPageUrl(const QString& page);
QUrl ContentsUrl();
// The page and anchor of a context string; the contents for one the help does
// not know.
QUrl TopicUrl(const QString& contextString);
