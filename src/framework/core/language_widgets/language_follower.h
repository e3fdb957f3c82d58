#pragma once

#include "framework/core/localization/localization_manager.h"
#include "platform/scene/node.h"

namespace Daxo::Localization {

// Base of a widget that shows the current language for as long as it is enabled.
class LanguageFollower : public Component {
 public:
  virtual void Refresh(Languages::Language lang) = 0;

 private:
  void OnEnabled() override {
    Refresh(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded() += {this, &LanguageFollower::Refresh};
  }

  void OnDisabled() override { LocalizationManager::OnLanguageLoaded() -= {this, &LanguageFollower::Refresh}; }
};

}  // namespace Daxo::Localization
