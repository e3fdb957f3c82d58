/*
 * Covers the screen, raises the obscured event, then either calls show_ads or goes straight on to
 * the load step. After show_ads the load step waits for ContinueSwitchSceneAfterAd. It then frees
 * the loader, starts the fade back and runs the callback.
 */
#include "framework/core/scene_loading/simulation_transition_handler.h"

#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/views/service_fade.h"
#include "framework/core/scene_loading/scene_loader_base.h"

namespace Daxo::SceneManagement {

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float override_duration)
    : TransitionHandler(override_duration), show_ads(std::move(show_ads)), screen_changed(std::move(screen_changed)) {
  // Set here rather than on preparation, so setters chained by the caller still win.
  visible_loading_ui = false;
  fade_color = kBlack;
}

void SimulationTransitionHandler::PrepareTransition() {
  Cover({this, &SimulationTransitionHandler::ScreenGotObscured});
}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  if (show_ads) {
    show_ads();
  } else {
    ContinueSwitchSceneAfterAd();
  }
}

Routine SimulationTransitionHandler::LoadAction() {
  // Remembered, because the queue is already empty when the widgets are to be hidden.
  const bool loading = handle_loadables && SceneLoaderBase::IsResourcesAreWaiting();
  if (loading) {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_await SceneLoaderBase::LoadResourcesAction();
  }
  // Idle first, so that the callback may start the next transition.
  Uninstall();
  if (loading && visible_loading_ui) ServiceFade::HideLoadingUI();
  // Members can still be read after Uninstall, since the running routine holds the handler.
  ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
  Utils::Try("SceneLoader: OnScreenChanged Error:", [&] { screen_changed(); });
}

}  // namespace Daxo::SceneManagement
