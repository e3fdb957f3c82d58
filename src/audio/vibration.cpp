/*
 * Holds a three-state switch for the launch and passes calls to the native plugin only while it is
 * On and the platform is Android. The starting state comes from the saved preference, with on as
 * the default. A plugin that is absent or throws moves the switch to Unavailable.
 */
#include "audio/vibration.h"

#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "platform/core/per_launch.h"
#include "platform/device/vibration_plugin.h"
#include "platform/storage/prefs.h"

namespace Daxo::Vibration {
namespace {

constexpr char kEnabledPref[] = "vibroEnabled";

enum class Switch { Off, On, Unavailable };

struct State {
  Switch valid_state = Prefs::GetInt(kEnabledPref, 1) == 1 ? Switch::On : Switch::Off;
  Event<bool> onVibroEnabled;
};

}  // namespace

void SetEnabled(bool enabled, bool save_settings) {
  Switch& valid_state = PerLaunch<State>().valid_state;
  if (save_settings) {
    Prefs::SetInt(kEnabledPref, enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Unavailable sticks: enabling again does not revive a failed plugin, though a saved choice
  // still counts at the next launch.
  if (valid_state != Switch::Unavailable) valid_state = enabled ? Switch::On : Switch::Off;
  Utils::Try("Vibration", [&] { OnVibroEnabled()(enabled); });
}

bool IsEnabled() { return PerLaunch<State>().valid_state == Switch::On; }

Event<bool>& OnVibroEnabled() { return PerLaunch<State>().onVibroEnabled; }

bool IsAllowPlatform(DevicePlatform platform) { return platform == DevicePlatform::Android; }

void Vibrate(int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }

void CallNative(std::string_view nameMethod, const PluginArguments& args) {
  if (!IsEnabled() || !IsAllowPlatform(Device::Platform())) return;
  try {
    // Success returns here, so a missing class and a caught PluginError both fall through to the
    // line that shuts vibration off.
    if (Plugins::LookUp(VibrationPlugin::kName)) return VibrationPlugin::Call(nameMethod, args);
  } catch (const PluginError& error) {
    Utils::LogException(error, fmt::format("Vibration: {} class not found!\n", VibrationPlugin::kName));
  }
  PerLaunch<State>().valid_state = Switch::Unavailable;
}

}  // namespace Daxo::Vibration
