#pragma once

#include "framework/core/controls/pointer_click.h"
#include "game/glue/scenes.h"
#include "platform/input/input.h"

namespace Daxo::SceneManagement {

class GoToSceneButton final : public PointerClickBase {
 public:
  Scenes target = Scenes::None;

  void Click(const ui::Pointer* eventData = nullptr) override;
};

// While enabled, the back key leads to a scene.
class SwitchBackToScene final : public Component {
 public:
  Scenes target_scene = Scenes::None;

  void Action();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ProcessKey(Key key);
};

}  // namespace Daxo::SceneManagement
