#pragma once

#include "diagnostics/hidden_window/hidden_information.h"
#include "platform/ui/debug_controls.h"

namespace Daxo {

// A button that shows the frame rate, can be dragged, and folds out a slider for the time scale.
class HiddenInformation::TimeHelper final : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void FollowFinger();
  void Draw();
  void SetTimeScale(float scale);

  ui::Debug::Area rect;
  bool open = true;
  float nextUpdate = 0;
  std::string fps;
  Vec2 startTouch;  // from the finger to the button's corner
  bool drag = false;
  bool firstChange = true;
};

}  // namespace Daxo
