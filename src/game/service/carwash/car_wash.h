#pragma once

#include "game/shell/screens/base_controller.h"
#include "platform/sound/sound_source.h"

// The car wash as the shell sees it; the game itself is the CarWashController beside it.
class CarWash : public ScreenController<CarWash> {
 public:
  Ref<SoundSource> music;
  Ref<Node> btnMenu;

  void Init() override;
  void Release() override;
  void OnEsc() override { SwitchToMenu(); }
};
