/*
 * Runs changes of scene one at a time. A request is checked against the installed transition, its
 * target name is stored, and a handler is installed through ApplyTransition, which lets it begin a
 * frame later. From then on the handler drives itself and calls back here to announce the covered
 * screen, to report progress and finally to clear the slot. The slot, the target name and both
 * events share one per-launch state. A closed ad reaches the installed handler through the two ad
 * events.
 */
#include "framework/core/scene_loading/scene_loader_base.h"

#include "framework/basement/ads/ads_interop.h"
#include "framework/basement/agents/awake_static.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/catched_exception.h"
#include "framework/core/scene_loading/simulation_transition_handler.h"
#include "framework/core/scene_loading/transition_handler_main.h"
#include "framework/core/scene_loading/transition_via_empty.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/storage/text.h"

namespace Daxo::SceneManagement {
namespace {

struct Loader {
  SafeEvent<> screenObscured;
  Event<float> loadProgressChange;
  // Starts as the configured first scene, so there is a target name even before the first request.
  std::string _target_scene = SceneLoaderBase::first_scene();
  // Null exactly while the loader is idle.
  std::shared_ptr<TransitionHandler> transition_handler;
};

Loader& State() { return PerLaunch<Loader>(); }

// Answers with the running transition rather than null, so setters that a refused caller chains on
// change the running one.
Ref<TransitionHandler> RefuseAsBusy() {
  Log::Error("SceneLoader: There is still a transition to the scene, so the next transition is impossible!");
  return SceneLoaderBase::GetTransitionHandler();
}

Ref<TransitionHandler> RefuseTarget() {
  Log::Error("SceneLoader: Switch to Null scene is impossible!");
  return nullptr;
}

// Lets the frame in which StaticAwake ran come to its end before the switch is requested.
Routine LeaveBootScene() {
  co_await EndOfFrame();
  SceneLoaderBase::SwithToFirstScene();
}

}  // namespace

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  ListenForClosedAds();
  // Only a launch that begins in the boot scene moves on by itself; started in another scene, the
  // game stays there.
  if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(LeaveBootScene());
}

// Runs again for each installed transition. A second call for the same transition does nothing,
// because its need_start_load is already spent.
void SceneLoaderBase::ListenForClosedAds() {
  AdsInterop::OnInterstitialClosed() += &ContinueSwitchSceneAfterAd;
  AdsInterop::OnRewardedClosed() += &ContinueSwitchSceneAfterAd;
}

void SceneLoaderBase::ContinueSwitchSceneAfterAd() {
  // An ad that closes while the loader is idle finds no transition and is ignored.
  if (const auto transition = GetTransitionHandler()) transition->ContinueSwitchSceneAfterAd();
}

Ref<TransitionHandler> SceneLoaderBase::SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                                      float fade_duration, Stage::Mode scene_load_mode) {
  if (IsLoadingLevel()) return RefuseAsBusy();
  if (target_scene.empty() || target_scene == none_scene) return RefuseTarget();
  // Stored only after both checks, so a refused request leaves the target of the running
  // transition as it was.
  SetTargetScene(std::move(target_scene));
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(fade_duration, transition_type, scene_load_mode));
}

Ref<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(std::string target_scene) {
  if (IsLoadingLevel()) return RefuseAsBusy();
  if (target_scene.empty()) return RefuseTarget();
  SetTargetScene(std::move(target_scene));
  return ApplyTransition(std::make_shared<TransitionViaEmpty>());
}

// While the loader is busy the answer is the installed transition, not null, so the built-in scene
// is tried only after a refused name.
void SceneLoaderBase::SwithToFirstScene() {
  // A first scene that is refused would leave the screen black for good.
  if (!SwitchToScene(first_scene())) SwitchToScene(DaxoSettingsData::kBuiltInFirstScene);
}

// Leaves the target scene name alone and relies on ApplyTransition for the busy check.
Ref<TransitionHandler> SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                           float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                       std::move(show_ads), override_duration));
}

Ref<TransitionHandler> SceneLoaderBase::ApplyTransition(std::shared_ptr<TransitionHandler> handler) {
  if (IsLoadingLevel()) return RefuseAsBusy();
  // The start-up method may be switched off, and a transition that waits for an ad has no other way on.
  ListenForClosedAds();
  State().transition_handler = handler;
  // The captured pointer keeps the handler alive until the next frame, even if Complete has
  // cleared the slot by then.
  NextFrameCall::Add([handler] {
    // One that ended before it began would cover the screen for good.
    if (handler->IsInstalled()) handler->PrepareTransition();
  });
  return handler.get();
}

bool SceneLoaderBase::IsLoadingLevel() { return State().transition_handler != nullptr; }
Ref<TransitionHandler> SceneLoaderBase::GetTransitionHandler() { return State().transition_handler.get(); }
SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return State().screenObscured; }
Event<float>& SceneLoaderBase::OnLoadProgressChange() { return State().loadProgressChange; }

std::string SceneLoaderBase::GetTargetSceneName() { return State()._target_scene; }
void SceneLoaderBase::SetTargetScene(std::string scene) { State()._target_scene = std::move(scene); }
std::string SceneLoaderBase::GetCurrentSceneName() { return Stage::ActiveScene().name; }

// The scene at index 0 also answers to "None". If InitScene is active at index 0, both "initscene"
// and "NONE" give true.
bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  const std::string active = GetCurrentSceneName();
  return Strings::EqualIgnoringCase(active, scene_name) ||
         (Stage::SceneIndex(active) == 0 && Strings::EqualIgnoringCase(scene_name, none_scene));
}

std::string SceneLoaderBase::first_scene() { return DaxoSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return DaxoSettings::settings().transition_duration; }
TransitionMethod SceneLoaderBase::transition_method() { return DaxoSettings::settings().transition_method; }

void SceneLoaderBase::ScreenObscured() { State().screenObscured.Invoke(); }
// This may drop the last reference to the handler, so a caller that goes on using it must hold its
// own.
void SceneLoaderBase::CompleteTransition() { State().transition_handler = nullptr; }

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // The callers are load routines, which an exception from a listener would otherwise cut short
  // before they uncover the screen.
  Utils::Try("SceneLoader: OnLoadProgressChange Error:", [&] { State().loadProgressChange(percent); });
}

}  // namespace Daxo::SceneManagement
