#pragma once

#include "game/shell/screens/base_controller.h"

// The screen that carries the rate-me panel. Only an answer leaves it; the back key does not.
class RateMeController : public ScreenController<RateMeController> {
 private:
  void OnWake() override;
};
