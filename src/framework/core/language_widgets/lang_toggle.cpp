/*
 * Ignores value changes until the first frame has marked the current language's toggle, so that
 * marking it does not set the language again.
 */
#include "framework/core/language_widgets/lang_toggle.h"

namespace Daxo::Localization {

void LangToggle::OnValueChanged(bool on) {
  if (initialized_ && on) Languages::SetLanguage(lang);
}

void LangToggle::OnWake() {
  if (Languages::IsAvailable(lang)) {
    ToggleButton::OnWake();
  } else {
    GetNode().Hide();
  }
}

void LangToggle::OnFirstFrame() {
  if (toggle && Languages::GetLanguage() == lang) SetToggle(true);
  initialized_ = true;
}

}  // namespace Daxo::Localization
