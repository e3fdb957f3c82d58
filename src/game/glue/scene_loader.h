#pragma once

#include <optional>

#include "framework/basement/ads/ad_types.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "game/glue/scenes.h"

namespace Daxo {

// The scene loader in the project's own scene names, with an interstitial in its simulated transition.
class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  using TransitionHandler = SceneManagement::TransitionHandler;
  using TransitionMethod = SceneManagement::TransitionMethod;
  using OnSceneLoadedDelegate = Handler<Scenes, Scenes>;

  // Raised with the old and the new active scene. Here and below, a scene that is not in the list is None.
  static Event<Scenes, Scenes>& OnSceneLoaded();
  static Scenes GetCurrentScene();
  static Scenes GetTargetScene();
  static void SetTargetScene(Scenes scene);

  static Ref<TransitionHandler> SwitchToScene(Scenes target_scene,
                                              TransitionMethod transition_type = TransitionMethod::Default,
                                              float fade_duration = -1,
                                              Stage::Mode scene_load_mode = Stage::Mode::Replace);
  static Ref<TransitionHandler> SimulateTransition(Action on_screen_obscured, bool show_ads = true,
                                                   float override_duration = -1);

  // For the next scene only; each default keeps that scene's own setting.
  static void OverrideBannerSettings(std::optional<bool> visible = std::nullopt,
                                     ADS::AdPosition pos = ADS::AdPosition::Undefined, ADS::AdSize size = {});
};

}  // namespace Daxo
