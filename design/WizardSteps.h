// The wizard's seven steps by the names the student tells them apart by: three
// of its pages share the title «Ввод исходных данных», so the step indicator,
// the help and every message that sends the student to a step use these.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t WizardStepCount = 7;

// UTF-8, by page index (0 to 6).
inline constexpr std::array<const char*, WizardStepCount> WizardStepNames{
    "Пояснения", "Схемы компоновки", "Данные ИС", "Данные блока", "Весовые коэффициенты", "Эскизы вариантов",
    "Заключение",
};

// "Шаг 3 из 7. Данные ИС" for page 2.
std::string WizardStepTitle(int32_t page);
// "3 «Данные ИС»", for "на шаге 3 «Данные ИС»".
std::string WizardStepMention(int32_t page);
