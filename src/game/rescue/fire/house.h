#pragma once

#include <vector>

#include "game/rescue/fire/window.h"
#include "platform/render/sprite.h"

// A house of the burning street; it is painted anew for each mission.
class House : public Component {
 public:
  std::vector<Ref<Window>> windows;
  Ref<Sprite> spriteR;

  void Init(Color color) { spriteR->color = color; }
  int CountWindows() const { return static_cast<int>(windows.size()); }
};
