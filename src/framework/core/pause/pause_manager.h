#pragma once

#include "framework/basement/events/safe_event.h"

namespace Daxo {

// The one owner of the time scale. Game time stops while the user pauses, while a full-screen ad shows and while the
// app is in the background; only the user ends the user's pause.
class PauseManager {
 public:
  static void Subscribe();

  static SafeEvent<bool>& OnPause();
  static bool IsPaused();
  // With `save_state` it is the user's pause.
  static void SetPause(bool pause, bool save_state = true);
  static void TogglePause() { SetPause(!IsPaused()); }

  static void AdShown();
  static void AdClosed();
};

}  // namespace Daxo
