#pragma once

#include "framework/core/scene_loading/transition_handler.h"
#include "framework/core/scene_loading/transition_method.h"

namespace Daxo::SceneManagement {

// The normal transition: cover, ask the offers, finish the loadables, load the target, uncover.
class TransitionHandlerMain final : public TransitionHandler {
 public:
  TransitionHandlerMain(float duration, TransitionMethod method, Stage::Mode mode);

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;
  void ChangeScene();

  TransitionMethod transition_type;
  Stage::Mode scene_load_mode;
};

}  // namespace Daxo::SceneManagement
