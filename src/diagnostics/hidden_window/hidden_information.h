#pragma once

#include <string>

#include "platform/input/gestures.h"
#include "platform/ui/touch/listeners.h"

namespace Daxo {

// A tester's way in: eight quick taps on its node, and then the access code, open the information window.
class HiddenInformation final : public Component, public ui::TapListener {
 public:
  class AccessWindow;
  class HiddenWindow;
  class TimeHelper;

  static constexpr char sceneName[] = "HiddenInfo";
  static constexpr int kCanvasOrder = -500;

  bool active = true;

  // Empty when the publisher has set none.
  static std::string passValue();
  // Replaces the active scene.
  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);
  // Loads that scene, without an interstitial right after.
  static void LeaveFor(const std::string& backToSceneName);

  void ClearCountClicks() { clicksInRow = 0; }
  void OnTap(const ui::Pointer& /*pointer*/) override { CountTap(); }

 private:
  static constexpr int required_clicks = 7;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnTouch(const Gesture& gesture);
  void CountTap();

  int clicksInRow = 0;
  RoutineHandle clearing_;
};

}  // namespace Daxo
