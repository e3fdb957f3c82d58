#pragma once

#include "game/shell/screens/base_controller.h"
#include "platform/sound/sound_source.h"

class MenuController : public ScreenController<MenuController> {
 public:
  Ref<SoundSource> music;
  // The voice line that welcomes the child, once a launch.
  std::string greeting;

  void Init() override;
  void ShowExitDialogue() {}
};

// Shows for a moment and goes on to the menu.
class SplashController : public ScreenController<SplashController> {
 public:
  void Init() override { Run(ShowSplash()); }

 private:
  static Routine ShowSplash();
};

class ChoiceApparatus : public ScreenController<ChoiceApparatus> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};

class PlaygroundController : public ScreenController<PlaygroundController> {
 public:
  void OnEsc() override { SwitchToMenu(); }
};
