/*
 * Keeps the panel in step with the global pause. The Escape key, a blocker click and the app's own
 * pause only change PauseManager, whose event then shows or hides the panel. Each change also
 * updates the screen's sleep timeout if a sleepless offer was found.
 */
#include "framework/core/menus/pause_panel.h"

#include "framework/basement/ads/ads_interop.h"
#include "framework/core/pause/key_listener.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scene_loading/scene_loader_base.h"

namespace Daxo {

using SceneManagement::SceneLoaderBase;
using SceneManagement::SleeplessSceneBaseOffer;

void PausePanel::OnFirstFrame() {
  ShowPannel(false, false);
  sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnabled() {
  DialoguePanel::OnEnabled();
  // Catches up with a pause that began while the panel was disabled, since the event tells only of
  // changes.
  OnPause(PauseManager::IsPaused());
  PauseManager::OnPause() += {this, &PausePanel::OnPause};
  if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::OnKey});
}

void PausePanel::OnDisabled() {
  DialoguePanel::OnDisabled();
  PauseManager::OnPause() -= {this, &PausePanel::OnPause};
  // OnPause is already unsubscribed, so resuming does not reach this panel again.
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  if (show_on_esc) KeyListener::OnKeyPressed() -= {this, &PausePanel::OnKey};
}

void PausePanel::OnAppPause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnPause(bool pause) {
  if (!AdsInterop::interstitial_shown() && !AdsInterop::rewarded_shown()) ShowPannel(pause, true);
}

void PausePanel::OnKey(Key key) {
  if (key == Key::Escape) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  if (!sleeplessScene) return;
  // An open panel lets the screen sleep even in a sleepless scene; closing it restores the scene's
  // setting.
  SleeplessSceneBaseOffer::SetSleepTimeout(!param &&
                                           sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
}

}  // namespace Daxo
