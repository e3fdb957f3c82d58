#pragma once

#include <string>

#include "framework/core/controls/pointer_click.h"
#include "platform/ui/visuals/label.h"

namespace Daxo {

// Steps through the device's quality levels. The level picked takes effect when the menu closes.
class QualitySettingsMenu : public Component {
 public:
  static constexpr char settingLevelPref[] = "QualitySettingsLevel";

  Ref<ui::Label> levelName;
  Ref<ui::Box> fillProgress;
  Ref<PointerClickHandler> increaseLevel;
  Ref<PointerClickHandler> decreaseLevel;

  // Restores the stored level.
  static void StaticAwake();

  void SetLevel(int level);
  void IncreaseLevel(const ui::Pointer* data);
  void DecreseLevel(const ui::Pointer* data);
  virtual std::string GetLevelName(int level) const;

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  int targetLevel = 0;
  int levelCount = 0;  // the highest level
};

}  // namespace Daxo
