#pragma once

#include "framework/core/controls/widget_handlers.h"
#include "framework/core/pause/pause_manager.h"

namespace Daxo {

// Starts or ends the global pause.
class PauseButton final : public ButtonClickHandler {
 public:
  bool pause = false;

  void OnButtonClick() override { PauseManager::SetPause(pause); }
};

class PauseToggleButton final : public ButtonClickHandler {
 public:
  void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace Daxo
