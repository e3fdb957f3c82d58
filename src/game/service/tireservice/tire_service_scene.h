#pragma once

#include "game/shell/screens/base_controller.h"

class TireServiceScene : public ScreenController<TireServiceScene> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};
