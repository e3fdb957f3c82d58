/*
 * Stops and restarts game time for the user, for ads and for the app going to the background, all
 * through SetPause. game_paused marks a pause that the user asked for, and the ad and application
 * handlers leave the state alone while it is set.
 */
#include "framework/core/pause/pause_manager.h"

#include "framework/basement/ads/ads_interop.h"
#include "framework/basement/agents/application_event_agent.h"
#include "framework/basement/agents/awake_static.h"
#include "platform/core/per_launch.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"

namespace Daxo {
namespace {

struct Pause {
  SafeEvent<bool> pauseEvent;
  bool game_paused = false;  // by the user
  bool paused = false;
};

Pause& State() { return PerLaunch<Pause>(); }

// Fixed steps come only while game time runs, so one during a pause means that somebody has restarted it.
void HoldTime() { Clock::SetScale(0); }

void OnApplicationPause(bool pause) {
  // While an ad is up, coming back to the app must not restart the game beneath it.
  if (State().game_paused || AdsInterop::interstitial_shown() || AdsInterop::rewarded_shown()) return;
  PauseManager::SetPause(pause, false);
}

}  // namespace

void PauseManager::Subscribe() {
  AwakeStatic::Done();
  AdsInterop::OnInterstitialShown() += &AdShown;
  AdsInterop::OnRewardedShown() += &AdShown;
  AdsInterop::OnInterstitialClosed() += &AdClosed;
  AdsInterop::OnRewardedClosed() += &AdClosed;
  ApplicationEventAgent::OnPause() += &OnApplicationPause;
}

SafeEvent<bool>& PauseManager::OnPause() { return State().pauseEvent; }
bool PauseManager::IsPaused() { return State().paused; }

void PauseManager::SetPause(bool pause, bool save_state) {
  Pause& state = State();
  // A repeated state ends here, so listeners hear only real changes and HoldTime is not added
  // twice.
  if (std::exchange(state.paused, pause) == pause) return;
  if (save_state) state.game_paused = pause;
  Clock::SetScale(pause ? 0 : 1);
  if (pause) {
    Frame::On(Phase::FixedStep) += &HoldTime;
  } else {
    Frame::On(Phase::FixedStep) -= &HoldTime;
  }
  // Raised last, so listeners find IsPaused and the time scale already updated.
  state.pauseEvent.Invoke(pause);
}

void PauseManager::AdShown() {
  if (!State().game_paused) SetPause(true, false);
}

void PauseManager::AdClosed() {
  if (!State().game_paused) SetPause(false, false);
}

}  // namespace Daxo
