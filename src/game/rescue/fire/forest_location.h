/*
 * Provides the forest screen, whose Esc handler goes to the menu.
 */
#pragma once

#include "game/shell/screens/base_controller.h"

class ForestLocation : public ScreenController<ForestLocation> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};
