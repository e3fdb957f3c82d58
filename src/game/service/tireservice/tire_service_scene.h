#pragma once

#include "game/shell/screens/base_controller.h"
#include "platform/sound/sound_source.h"

// The tire service's screen. Its root carries the TireSrviceController.
class TireServiceScene : public ScreenController<TireServiceScene> {
 public:
  // Both are optional.
  Ref<SoundSource> music;
  Ref<Node> btnMenu;

  void Init() override;
  void Release() override;
  void OnEsc() override { SwitchToMenu(); }
};
