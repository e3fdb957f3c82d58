#pragma once

#include "framework/core/scene_loading/transition_handler.h"

namespace Daxo::SceneManagement {

// A transition without a change of scene: cover, wait for the ad, finish the loadables, uncover and call back.
class SimulationTransitionHandler final : public TransitionHandler {
 public:
  SimulationTransitionHandler(Action screen_changed, Action show_ads, float override_duration = -1);

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;
  void ScreenGotObscured();

  Action show_ads;
  Action screen_changed;
};

}  // namespace Daxo::SceneManagement
