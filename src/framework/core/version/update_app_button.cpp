#include "framework/core/version/update_app_button.h"

#include "framework/basement/analytics/analytics_manager.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/core/version/check_version_module.h"
#include "platform/device/links.h"

namespace Daxo {

void UpdateAppButton::OnWake() {
  if (Device::IsAndroid()) {
    if (CheckVersionModule::IsAvailableUpdateApp()) return;
    CheckVersionModule::OnVersionChecked() += {this, &UpdateAppButton::OnVersionChecked};
  }
  GetNode().Hide();
}

void UpdateAppButton::OnVersionChecked(std::uint32_t /*storeVersion*/) {
  if (CheckVersionModule::IsAvailableUpdateApp()) GetNode().Show();
}

void UpdateAppButton::OnTap(const ui::Pointer& /*pointer*/) {
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Click Update button");
  Links::Open(ConstSettings::GetApplicationMarketURL());
}

}  // namespace Daxo
