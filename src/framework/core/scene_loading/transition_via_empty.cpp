#include "framework/core/scene_loading/transition_via_empty.h"

#include "framework/basement/views/service_fade.h"
#include "framework/core/scene_loading/scene_loader_base.h"

namespace Daxo::SceneManagement {

void TransitionViaEmpty::PrepareTransition() { Cover({this, &TransitionViaEmpty::SceneFaded}); }

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  // After an early closed event the active scene may already be the target, which must stay.
  if (need_start_load && IsInstalled()) Start(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  current_scene = SceneLoaderBase::GetCurrentSceneName();
  Stage::CreateEmptyScene(SceneLoaderBase::none_scene);
  const auto unloading = Stage::Unload(current_scene);
  while (!unloading->done) {
    SceneLoaderBase::ChangeLoadProgress(unloading->share / 2);
    co_await NextFrame();
  }
  if (!IsInstalled()) co_return;

  // The ad is seen over the empty scene rather than under the cover.
  if (SceneLoaderBase::CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
  SceneLoaderBase::TrySetPreviousSceneName(current_scene);
}

Routine TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  if (handle_loadables) co_await SceneLoaderBase::LoadResourcesAction();
  co_await LoadTargetScene(Stage::Mode::Replace, 0.6f, 0.5f);
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration, nullptr);
  Uninstall();
}

}  // namespace Daxo::SceneManagement
