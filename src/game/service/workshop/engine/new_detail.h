#pragma once

#include <string>

#include "game/shell/input/sprite_touch_handler.h"

// The new engine part on its way from the panel to the bay.
class NewDetail : public SpriteTouchHandler {
 public:
  Picture motor;
  Picture water_1;
  Picture water_2;
  Picture filter_1;
  Picture filter_2;
  Picture battery;

  const std::string& CurrentDetailName() const { return currentDetailName; }

  // Follows the finger as that part; a name that is no part keeps the last one.
  void ChooseNewDetail(const std::string& name);
  void StartDrag() { StartFollowFinger(); }
  void StopDrag() { StopFollowFinger(); }

 private:
  std::string currentDetailName;
};
