#pragma once

#include <memory>

#include "framework/core/dialogs/dialogue_panel.h"
#include "framework/core/offers/sleepless_scene_base_offer.h"
#include "platform/input/input.h"

namespace Daxo {

// A dialog that follows the global pause while it is enabled. Disabling it resumes the game.
class PausePanel : public DialoguePanel {
 public:
  bool show_on_esc = true;
  bool ignore_application_pause = true;

  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
  void OnBlockerClick() override;
  void ShowPannel(bool param, bool use_tween = true) override;

 protected:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAppPause(bool paused) override;

 private:
  void OnPause(bool pause);
  void OnKey(Key key);

  std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;
};

}  // namespace Daxo
