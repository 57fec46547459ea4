// The wizard's own texts: the question before cancelling, the closing caption.
#pragma once

namespace WizardTexts {

inline constexpr char kCancelQuestion[] = "Вы действительно хотите прервать выполнение работы?";
// NextBtn's caption on the last page, with its mnemonic.
inline constexpr char kFinishCaption[] = "&Готово!";

} // namespace WizardTexts
