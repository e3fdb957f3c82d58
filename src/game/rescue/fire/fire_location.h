#pragma once

#include "game/shell/screens/base_controller.h"

class FireLocation : public ScreenController<FireLocation> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};
