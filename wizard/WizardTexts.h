// The wizard's own texts: messages, the closing caption, help topics.
#pragma once

#include "HelpTopics.h"

namespace WizardTexts {

// Shown when a field cannot be read as a number or a list has no choice.
inline constexpr char kCheckInput[] = "Проверьте, пожалуста, правильность введенных данных.";
// Cells closer than 6 mm leave no room for natural convection.
inline constexpr char kSpacingTooSmall[] =
    "Для обеспечения в блоке режима естественной\n\rконвекции  расстояние  между  ФЯ выбирается\n\rболее 6..8 мм. ";
inline constexpr char kNoVariant[] = "Для блока не найдено вариантов!\nНеобходимо изменить исходные данные.";
inline constexpr char kCancelQuestion[] = "Вы действительно хотите прервать выполнение работы?";
// NextBtn's caption on the last page.
inline constexpr char kFinishCaption[] = "Готово!";

// The help topics of the three «Пояснение...» buttons.
inline constexpr const char* kSchemesTopic = HelpTopic::kSchemes;
inline constexpr const char* kWeightsTopic = HelpTopic::kWeights;
inline constexpr const char* kVariantsTopic = HelpTopic::kVariants;

} // namespace WizardTexts
