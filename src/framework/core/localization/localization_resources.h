#pragma once

#include "framework/core/localization/localization_storage.h"

namespace Daxo::Localization {

// The clips that ship with the game.
class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr char multilanguage_path[] = "Sounds/MultiLanguage/";
  static constexpr char nonlanguage_path[] = "Sounds/NonLanguage/";

  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Language required_lang) override;

 private:
  void MakeReady(Language lang);
};

namespace InitLocalization {

// The start-up method: makes the detected language ready from the resources.
void Init();

}  // namespace InitLocalization
}  // namespace Daxo::Localization
