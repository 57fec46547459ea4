// The wizard's own texts: messages, the closing caption, help topics.
#pragma once

namespace WizardTexts {

inline constexpr char kCancelQuestion[] = "Вы действительно хотите прервать выполнение работы?";
// NextBtn's caption on the last page, with its mnemonic.
inline constexpr char kFinishCaption[] = "&Готово!";

inline constexpr char kSchemesTopic[] = "IDH_KOMPTYPES";
inline constexpr char kWeightsTopic[] = "IDH_COEFF";
inline constexpr char kVariantsTopic[] = "IDH_VARIANTS";

} // namespace WizardTexts
