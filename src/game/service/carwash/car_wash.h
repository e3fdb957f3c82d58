#pragma once

#include "game/shell/screens/base_controller.h"

class CarWash : public ScreenController<CarWash> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};
