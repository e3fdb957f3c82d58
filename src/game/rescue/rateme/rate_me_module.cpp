/*
 * Shows and hides the rate-me panel and turns its buttons into one answer. The star, rate and
 * close events all arrive here and share one State; Conclude counts the answer, opens the store if
 * it was positive, hides the panel and tells the listeners. ShowDialogue serves both a panel owned
 * by a scene and the module's own copy, which is built when first needed.
 */
#include "game/rescue/rateme/rate_me_module.h"

#include "ads/ads_manager.h"
#include "audio/audio_controller.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/const_settings.h"
#include "game/rescue/rateme/rate_me_panel.h"
#include "game/shell/narrator.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/links.h"
#include "platform/scene/clock.h"
#include "platform/scene/stage.h"

namespace RateMePlugin::RateMeModule {
namespace {

constexpr std::string_view kPanelTemplate = "RateMeModuleRes/RateMeCanvas";

void OnStarClicked(bool positive, float x);
void OnRateClicked();
void OnClosed();

struct State {
  float time_interval = 60;
  // Holds the earliest time for the next showing, not the time of the last one.
  float last_time = 0;
  DialogState is_shown = DialogState::Hided;
  bool positive = false;
  // The panel still takes presses while its screen fades.
  bool answered = false;
  Event<bool> closed;
  Daxo::Audio::PlayingSound playing_sound;
  Ref<Node> rate_me_panel;
  RoutineHandle d_rate;

  // Subscribing here ties the handlers to the State's creation, so showing the panel again does
  // not add them twice.
  State() {
    RateButtonScript::OnRateClicked() += &OnRateClicked;
    CloseButton::OnClose() += &OnClosed;
    StarScript::OnStarClicked() += &OnStarClicked;
  }
};

State& Module() { return PerLaunch<State>(); }

void Conclude(Answer answer) {
  State& state = Module();
  // A rate press, a close and the delayed routine can all lead here; the first one takes the
  // answer and the rest do nothing until ExpectAnswer.
  if (std::exchange(state.answered, true)) return;
  state.d_rate.Stop();
  CountAnswer(answer);
  if (answer == Answer::Positive) RateApplication();
  ShowDialogue(false, false, true);
  // Raised last, when the dialogue is already marked hidden, so a listener may ask IsVisible or
  // change screens.
  state.closed(answer == Answer::Positive);
}

void OnRateClicked() { Conclude(Module().positive ? Answer::Positive : Answer::Negative); }
// Closing after a high star still counts as positive, because the choice was already made.
void OnClosed() { Conclude(Module().positive ? Answer::Positive : Answer::Closed); }

void OnStarClicked(bool positive, float /*x*/) {
  State& state = Module();
  if (state.answered) return;
  state.positive = positive;
  // A low star waits for the rate or close button, whereas a high one goes on by itself after a
  // second.
  if (!positive) return;
  // Another high star restarts the wait, so only one routine is pending.
  state.d_rate.Stop();
  state.d_rate = Daxo::CoroutineHandler::Start(Daxo::CoroutineHandler::Wait(1, &OnRateClicked));
}

// Applies only to showings that are not forced.
bool CanShow(float now) { return Device::IsOnline() && Module().last_time < now && IsValidEvaluation(); }

void ActivatePanel(bool show) {
  if (show) Daxo::AdsManager::ResetLastInterstitialTime();
  Ref<Node>& panel = Module().rate_me_panel;
  if (!panel) {
    if (!Stage::HasTemplate(kPanelTemplate)) return Log::Error("RateMeModuleRes holds no panel template");
    // Built under a hidden node, so that it does not speak before it is wanted.
    panel = Stage::Persistent().Child("RateMe").Hide();
    Stage::Spawn(kPanelTemplate, *panel);
  }
  panel->SetShown(show);
}

}  // namespace

Event<bool>& OnCloseDialogue() { return Module().closed; }
bool IsVisible() { return Module().is_shown != DialogState::Hided; }
void SetInterval(float seconds) { Module().time_interval = seconds; }
void ExpectAnswer() { Module().answered = false; }
void AssumePositive() { Module().positive = true; }

bool ShowDialogue(bool show, bool forse, bool load_scene) {
  if (!Device::IsEditor() && !Device::IsAndroid()) return false;
  if (show && !forse && !CanShow(Clock::Now())) return false;

  State& state = Module();
  // Reached on hiding, or on a repeated show. Hiding at 100 with an interval of 60 keeps unforced
  // requests away until the clock has passed 160.
  if (IsVisible()) state.last_time = Clock::Now() + state.time_interval;
  if (show) {
    state.positive = false;
    ExpectAnswer();
    state.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowTemplate;
    if (!load_scene) ActivatePanel(true);
    return true;
  }

  const DialogState was = std::exchange(state.is_shown, DialogState::Hided);
  // The module's own panel is hidden if it was the one shown, or if nothing was shown and the
  // caller means that copy. A panel on a scene is left to its scene.
  if (was == DialogState::ShowTemplate || (was == DialogState::Hided && !load_scene)) ActivatePanel(false);
  PlaySound(false);
  return true;
}

void PlaySound(bool play) {
  Daxo::Audio::PlayingSound& sound = Module().playing_sound;
  if (play) {
    sound = Narrator::Say(Daxo::AudioController::Play(GetLocalisedAudio()).Group(Daxo::StreamGroup::VOICE));
  } else {
    sound.Stop();
  }
}

void RateApplication() {
  const std::string link = Daxo::ConstSettings::GetApplicationMarketURL();
  // An empty or one-character address counts as missing.
  if (link.size() <= 1) return Log::Error("RateMeDialogue: package_name is empty");
  Log::Debug("RateMeDialogue: open URL={}", link);
  Links::Open(link);
}

}  // namespace RateMePlugin::RateMeModule
