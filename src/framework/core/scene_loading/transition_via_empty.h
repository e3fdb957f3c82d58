#pragma once

#include <string>

#include "framework/core/scene_loading/transition_handler.h"

namespace Daxo::SceneManagement {

// A transition that unloads the old scene behind an empty one before it asks the offers.
class TransitionViaEmpty : public TransitionHandler {
 public:
  TransitionViaEmpty() : TransitionHandler(-1) {}

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;
  void SceneFaded();
  Routine LoadEmptyScene();

  std::string current_scene;
};

}  // namespace Daxo::SceneManagement
