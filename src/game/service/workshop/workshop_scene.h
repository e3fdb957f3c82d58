#pragma once

#include "game/shell/screens/base_controller.h"
#include "platform/sound/sound_source.h"

// The workshop as the shell sees it; the Workshop::GameManager on its root runs the visit.
class WorkshopScene : public ScreenController<WorkshopScene> {
 public:
  Ref<SoundSource> music;
  Ref<Node> btnMenu;

  void Init() override;
  void Release() override;
  void OnEsc() override { SwitchToMenu(); }
};

// Marks the workshop's root.
class WorkshopController : public Component {};
