#pragma once

#include "game/shell/screens/base_controller.h"

class WorkshopScene : public ScreenController<WorkshopScene> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};
