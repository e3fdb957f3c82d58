/*
 * Changes the scene with or without a fade. ChangeScene runs once the screen is covered, or
 * immediately for None, and asks the offers, whose reply starts LoadAction now or leaves it to a
 * closed ad. LoadAction then loads the target, uncovers the screen and frees the loader.
 */
#include "framework/core/scene_loading/transition_handler_main.h"

#include "framework/basement/views/service_fade.h"
#include "framework/core/scene_loading/scene_loader_base.h"

namespace Daxo::SceneManagement {

TransitionHandlerMain::TransitionHandlerMain(float duration, TransitionMethod method, Stage::Mode mode)
    : TransitionHandler(duration),
      transition_type(method == TransitionMethod::Default ? SceneLoaderBase::transition_method() : method),
      scene_load_mode(mode) {}

void TransitionHandlerMain::PrepareTransition() {
  if (transition_type == TransitionMethod::None) {
    // This path makes no FadeScreen call, so the event is raised directly, as is its counterpart
    // at the end of LoadAction.
    ServiceFade::CallEventBeganToGetDark();
    ChangeScene();
  } else {
    Cover({this, &TransitionHandlerMain::ChangeScene});
  }
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers();
}

Routine TransitionHandlerMain::LoadAction() {
  const bool tweened = transition_type == TransitionMethod::Tween;
  if (tweened && visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Without Tween this transition leaves the loadables in their queue.
  if (tweened && handle_loadables) co_await SceneLoaderBase::LoadResourcesAction();
  co_await LoadTargetScene(scene_load_mode, 0.1f, 1);

  if (transition_type == TransitionMethod::None) {
    ServiceFade::CallEventBecameFullyVisible();
  } else {
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
  }
  Uninstall();
}

}  // namespace Daxo::SceneManagement
