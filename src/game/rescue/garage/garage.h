#pragma once

#include "game/shell/screens/base_controller.h"

class Garage : public ScreenController<Garage> {
 public:
  void OnEsc() override { SwitchToMenu(); }
  void GoToNextLocation() {}
};
