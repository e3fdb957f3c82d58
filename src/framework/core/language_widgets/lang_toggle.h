#pragma once

#include "framework/core/controls/widget_handlers.h"
#include "framework/core/localization/languages.h"

namespace Daxo::Localization {

// Switches to its language when picked. It hides its node when the project does not offer that language.
class LangToggle : public ToggleButton {
 public:
  Languages::Language lang = Languages::Language::None;

  void OnValueChanged(bool on) override;

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  bool initialized_ = false;
};

}  // namespace Daxo::Localization
