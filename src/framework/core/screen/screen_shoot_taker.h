#pragma once

#include <memory>
#include <vector>

#include "framework/basement/utils/screen_resolution.h"
#include "platform/core/event.h"
#include "platform/input/input.h"
#include "platform/scene/routine.h"

namespace Daxo::Utility {

// A developer's tool that saves screenshots into the data folder at the press of a key, for as long as it is kept.
class ScreenShootTaker final : public Tracked, public std::enable_shared_from_this<ScreenShootTaker> {
 public:
  static constexpr char editorHotkeyPref[] = "ScreenShotDefaultKey";

  // Watches no key at all unless `notResizedCapture` is one.
  static std::shared_ptr<ScreenShootTaker> Create(Key resizedCapture, Key notResizedCapture, bool lockingAspects);

  std::vector<ScreenResolution> resolutions = {{1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
  // True before a series of resized shots and false after it.
  Event<bool> OnScreenShutter;
  // Leaves out the sizes whose shape differs from the screen's.
  bool lockingAspects = false;

  void AddКesolution(ScreenResolution resolution) { resolutions.push_back(resolution); }
  // One shot at each of the resolutions.
  void TakeScreenShot(Key key);
  // One shot of the screen as it is.
  void TakeDefaultCreenShot(Key key);

 private:
  ScreenShootTaker() = default;
  static Routine CaptureAllSizes(std::shared_ptr<ScreenShootTaker> taker);

  Key resizedCaptureHotkey_ = Key::None;
  Key defaultCaptureHotkey_ = Key::None;
  bool canGetShot_ = true;
};

}  // namespace Daxo::Utility
