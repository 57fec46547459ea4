// The wizard's own texts: messages, the closing caption, help topics.
#pragma once

#include "HelpTopics.h"

namespace WizardTexts {

inline constexpr char kCancelQuestion[] = "Вы действительно хотите прервать выполнение работы?";
// NextBtn's caption on the last page, with its mnemonic.
inline constexpr char kFinishCaption[] = "&Готово!";

// The help topics of the three «Пояснение...» buttons.
inline constexpr const char* kSchemesTopic = HelpTopic::kSchemes;
inline constexpr const char* kWeightsTopic = HelpTopic::kWeights;
inline constexpr const char* kVariantsTopic = HelpTopic::kVariants;

} // namespace WizardTexts
