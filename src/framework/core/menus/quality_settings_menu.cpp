/*
 * Lets the player step through the quality levels and remembers the choice. While the menu is
 * open, SetLevel changes only the display and the stored preference; OnDisabled then hands the
 * level to the device, and StaticAwake applies the stored one at start-up.
 */
#include "framework/core/menus/quality_settings_menu.h"

#include "framework/basement/agents/awake_static.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"

namespace Daxo {

void QualitySettingsMenu::StaticAwake() {
  AwakeStatic::Done();
  Device::SetQualityLevel(Prefs::GetInt(settingLevelPref, Device::QualityLevel()));
}

void QualitySettingsMenu::OnWake() {
  levelCount = static_cast<int>(Device::Facts().qualityLevels.size()) - 1;
  increaseLevel->click += {this, &QualitySettingsMenu::IncreaseLevel};
  decreaseLevel->click += {this, &QualitySettingsMenu::DecreseLevel};
}

void QualitySettingsMenu::OnEnabled() { SetLevel(Device::QualityLevel()); }
void QualitySettingsMenu::OnDisabled() { Device::SetQualityLevel(targetLevel); }

void QualitySettingsMenu::SetLevel(int level) {
  // A step past either end is dropped, so the buttons stop there and do not wrap.
  if (level < 0 || level > levelCount) return;
  targetLevel = level;
  // With five levels levelCount is 4, and level 1 fills 0.25 of the bar. A single level would
  // divide by zero, so it shows a full bar.
  const float share = levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1;
  fillProgress->SetAnchors(fillProgress->Anchors().min, {share, 1});
  levelName->text = GetLevelName(level);
  Prefs::SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel(const ui::Pointer* /*data*/) { SetLevel(targetLevel + 1); }
void QualitySettingsMenu::DecreseLevel(const ui::Pointer* /*data*/) { SetLevel(targetLevel - 1); }
std::string QualitySettingsMenu::GetLevelName(int level) const { return Device::Facts().qualityLevels.at(level); }

}  // namespace Daxo
