#pragma once

#include "platform/ui/touch/listeners.h"

namespace Daxo {

// Answers a tap on its node with the click sound and a short vibration, also while the game is paused.
class ButtonClickSound : public Component, public ui::TapListener {
 public:
  static void Play();

  void OnTap(const ui::Pointer& /*pointer*/) override { Play(); }
};

}  // namespace Daxo
