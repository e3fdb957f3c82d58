/*
 * Switches on Android's immersive mode through a plugin, applies it again when focus returns, and
 * keeps one component alive across scenes.
 */
#include "framework/basement/utils/immersive_mode_enabler.h"

#include "platform/device/device.h"
#include "platform/device/immersive_plugin.h"
#include "platform/scene/stage.h"

namespace Daxo {

void ImmersiveModeEnabler::PinThisApp() const {
  if (hasPlugin_) ImmersivePlugin::EnableAppPin();
}

void ImmersiveModeEnabler::UnPinThisApp() const {
  if (hasPlugin_) ImmersivePlugin::DisableAppPin();
}

void ImmersiveModeEnabler::OnWake() {
  if (!Device::IsAndroid()) return;
  hasPlugin_ = ImmersivePlugin::Instance();
  // This precedes the check for an earlier instance, so a duplicate also switches the mode on
  // before its node is destroyed.
  if (hasPlugin_) Guarded(&ImmersivePlugin::EnableImmersiveMode);
  if (Instance) {
    GetNode().Destroy();
    return;
  }
  Instance = this;
  GetNode().SetParent(Stage::Persistent());
}

void ImmersiveModeEnabler::OnAppFocus(bool focused) {
  if (focused && hasPlugin_ && !paused_) ImmersivePlugin::ImmersiveModeFromCache();
}

}  // namespace Daxo
