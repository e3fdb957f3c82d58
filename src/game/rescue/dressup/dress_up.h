#pragma once

#include "game/shell/screens/base_controller.h"
#include "platform/sound/sound_source.h"

// The screen on which the Zorbu gets her uniform. Its story is told by the DressUpController on the same root.
class DressUp : public ScreenController<DressUp> {
 public:
  // Both are optional.
  Ref<SoundSource> music;
  Ref<Node> btnMenu;

  void Init() override;
  void OnEsc() override { SwitchToMenu(); }
};
