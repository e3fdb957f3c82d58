#pragma once

#include "game/shell/screens/base_controller.h"

class DressUp : public ScreenController<DressUp> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};
