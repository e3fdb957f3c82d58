/*
 * Holds the steps the transitions share: the fade to cover, the one-time start of the load step,
 * the scene load with its fallbacks and the removal from the loader. The fade's callback leads to
 * the point where the load step is released, at once or after an ad. Routines and fade callbacks
 * hold a shared pointer to the transition, so it can outlive its place in the loader.
 */
#include "framework/core/scene_loading/transition_handler.h"

#include <algorithm>

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/views/service_fade.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/core/log.h"
#include "platform/storage/text.h"

namespace Daxo::SceneManagement {
namespace {

// A name read from a damaged file may be of any length.
std::string ForLog(std::string_view name) {
  constexpr size_t kLongest = 60;
  return Strings::Length(name) > kLongest ? Strings::Cut(name, kLongest) + "…" : std::string(name);
}

// The owner is never read; as a parameter it lives in the coroutine frame and so lasts as long as
// the routine does.
Routine RunWhileHolding([[maybe_unused]] std::shared_ptr<TransitionHandler> owner, Routine routine) {
  co_await std::move(routine);
}

}  // namespace

// Zero is kept as a real duration. The fade-in value is copied from fade_out_duration, which must
// therefore stay declared first in the class.
TransitionHandler::TransitionHandler(float duration)
    : fade_out_duration(duration < 0 ? SceneLoaderBase::transition_duration() : duration),
      fade_in_duration(fade_out_duration) {}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
  fade_color = color;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
  handle_loadables = handle_all_resources;
  return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
  fade_in_duration = in_fade;
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
  fade_out_duration = out_fade;
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  allow_screen_obscured_event = allow;
  return *this;
}

void TransitionHandler::Complete() {
  const Ref<TransitionHandler> installed = SceneLoaderBase::GetTransitionHandler();
  if (!installed) return;
  // Held here because stopping the routine and Uninstall both give up references. The routine is
  // stopped first, so it cannot go on loading or fading afterwards.
  const auto transition = installed->shared_from_this();
  transition->loadAction.Stop();
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, 0, nullptr);
  transition->Uninstall();
}

void TransitionHandler::ContinueSwitchSceneAfterAd() {
  // The flag is spent before the routine starts, so a further closed event or release finds
  // nothing to do.
  if (!std::exchange(need_start_load, false)) return;
  // The first step may already end the transition.
  const auto self = shared_from_this();
  loadAction = Start(LoadAction());
}

void TransitionHandler::Cover(Action covered) {
  // The covered action is built from a plain `this`; the captured pointer keeps that object alive
  // until the fade has ended.
  const auto callback = [self = shared_from_this(), covered] { covered(); };
  ServiceFade::FadeScreen(1, fade_in_duration, callback, fade_color);
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::CheckAllOffers() {
  // Read before the offers are asked, so both calls below speak of the same scene.
  const std::string current_scene = SceneLoaderBase::GetCurrentSceneName();
  SceneLoaderBase::CheckAllOffers(current_scene);
  SceneLoaderBase::TrySetPreviousSceneName(current_scene);
}

Routine TransitionHandler::LoadTargetScene(Stage::Mode mode, float offset, float scale) {
  const bool gradual = DaxoSettings::settings().async_load;
  const auto load = [&](std::string_view scene) -> std::shared_ptr<const Stage::Progress> {
    // The boot scene leads nowhere, so the screen would stay black.
    if (Strings::EqualIgnoringCase(scene, SceneLoaderBase::zero_scene)) return nullptr;
    return gradual ? Stage::LoadGradually(scene, mode) : Stage::Load(scene, mode);
  };
  const std::string target = SceneLoaderBase::GetTargetSceneName();
  const std::string first = SceneLoaderBase::first_scene();
  // A null operation means that nothing is being loaded. If the built-in scene gives null too,
  // both waits are skipped and the transition still runs to its end.
  auto operation = load(target);
  if (!operation) operation = load(first);
  if (!operation) {
    Log::Error("SceneLoader: neither {} nor the first scene {} can be loaded", ForLog(target), ForLog(first));
    operation = load(DaxoSettingsData::kBuiltInFirstScene);
  }
  while (gradual && operation && !operation->done) {
    // With offset 0.1 and scale 1, a share of 0.5 reports 0.6, and 0.95 is capped at 1. With 0.6
    // and 0.5, a share of 0.4 reports 0.8.
    SceneLoaderBase::ChangeLoadProgress(std::min(offset + scale * operation->share, 1.0f));
    co_await NextFrame();
  }
  // A load that is not gradual comes here directly and waits below without further reports.
  SceneLoaderBase::ChangeLoadProgress(1);
  while (operation && !operation->done) co_await NextFrame();
}

bool TransitionHandler::IsInstalled() const { return SceneLoaderBase::GetTransitionHandler() == this; }

void TransitionHandler::Uninstall() {
  if (IsInstalled()) SceneLoaderBase::CompleteTransition();
}

RoutineHandle TransitionHandler::Start(Routine routine) {
  return CoroutineHandler::Start(RunWhileHolding(shared_from_this(), std::move(routine)));
}

}  // namespace Daxo::SceneManagement
