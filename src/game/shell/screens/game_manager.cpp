/*
 * Owns the table of screens and carries out the switch from one to another. LayoutTransition picks
 * the target and asks the loader for a transition; the loader calls SwapScreens, which leaves the
 * old screen and starts the new one. Throughout, `gLoading` keeps input, the Escape key and the
 * screen's Process from running and refuses further switches. OnFrame drives the current screen,
 * and repeats the request while the loader is busy.
 */
#include "game/shell/screens/game_manager.h"

#include <algorithm>
#include <array>

#include "ads/ads_manager.h"
#include "audio/audio_controller.h"
#include "framework/basement/analytics/analytics_manager.h"
#include "game/glue/analytics/google_analytics.h"
#include "game/glue/scene_loader.h"
#include "game/shell/input/input_manager.h"
#include "game/shell/progress/rate_me_counters.h"
#include "game/shell/widgets/pause_module.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/motion/tween_scope.h"
#include "platform/motion/tweens.h"
#include "platform/render/display.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"

namespace {

using Daxo::ADS::AdPosition;
using Scenes = GameManager::Scenes;
using enum GameManager::Scenes;

constexpr int kTweenCapacity = 200;
constexpr int kChainCapacity = 10;

constexpr AdPosition small_banner_default_pos = AdPosition::Bottom_Left;
constexpr std::pair<Scenes, AdPosition> small_banner_override[] = {
    {Fire, AdPosition::Top_Right}, {Road, AdPosition::Top_Right}, {Garage, AdPosition::Top_Right}};
constexpr std::array not_allowed_small_banner{
    Splash, Menu, Fire, Maps, Garage, DressUp, CarWash, WorkshopScene, TireServiceScene};
constexpr std::array not_allowed_interstitial{Splash};
constexpr std::array rate_me_after_end{Fire};

bool Lists(std::span<const Scenes> list, Scenes screen) { return std::ranges::find(list, screen) != list.end(); }

}  // namespace

std::span<const Daxo::EnumName> EnumNames(Scenes) {
  static constexpr Daxo::EnumName kNames[] = {
      {None, "None"},
      {Menu, "Menu"},
      {Splash, "Splash"},
      {HowToPlay, "HowToPlay"},
      {Playground, "Playground"},
      {Garage, "Garage"},
      {ChoiceApparatus, "ChoiceApparatus"},
      {Road, "Road"},
      {Forest, "Forest"},
      {Fire, "Fire"},
      {Maps, "Maps"},
      {RateMeScene, "RateMeScene"},
      {DressUp, "DressUp"},
      {CarWash, "CarWash"},
      {TireServiceScene, "TireServiceScene"},
      {WorkshopScene, "WorkshopScene"},
  };
  return kNames;
}

void GameManager::OnFirstFrame() {
  Device::SetSleepTimeout(Device::kNeverSleep);
  Tweens::Reserve(kTweenCapacity + kChainCapacity);
  // The screens must be in the table before LayoutTransition looks up Menu there.
  RegisterScreens();
  InputManager::Instance->Init();
  LayoutTransition(Menu);
  Daxo::AnalyticsLog::GoogleAnalytics::LogEvent("StartApplication", "StartApplication", "", 0);
}

void GameManager::AddLauyout(Scenes id, BaseController& controller) {
  // `self` is set when the controller is attached, so that has to come before registration.
  tLayouts[id] = {controller.self,
                  {&controller, &BaseController::Init},
                  {&controller, &BaseController::Release},
                  {&controller, &BaseController::Process},
                  {&controller, &BaseController::OnEsc}};
  controller.self->Hide();
}

void GameManager::OnFrame() {
  if (waitsForLoader_) AskLoader();
  // Each step may begin a switch, and `gLayout` is then a screen that has not been started.
  if (!gLoading && InputManager::Instance) InputManager::Instance->Process();
  if (!gLoading && Input::WasPressed(Key::Escape)) gLayout.OnEsc();
  if (!gLoading) gLayout.Process();
}

void GameManager::LayoutTransition(Scenes to) {
  if (to == None) return Log::Error("Not allowed transition to None");
  if (gLoading) {
    return Log::Error("SceneLoader: There is still a transition to the scene, so the next transition is impossible!");
  }
  if (!tLayouts.contains(to)) return Log::Error("No screen is registered for {}", Daxo::Utils::NameOf(to));

  Daxo::AdsManager::HideSmallBanner();
  // From here until the swap, `gSceneName` and `gLayout` already stand for the new screen, while
  // `leaving_` names the one still to be released.
  leaving_ = gSceneName;
  gLoading = true;
  // Paired with the call in SwapScreens that lifts the hold, so a switch has to reach it.
  Daxo::Audio::AudioControllerBase::HoldSounds(true);
  gSceneName = to;
  // Leaving Fire for Menu while the question may still be asked goes to RateMeScene first, with
  // Menu kept in `saved_target`. Restarting Fire does not ask.
  if (leaving_ != to && Lists(rate_me_after_end, leaving_) && RateMePlugin::RateMeModule::IsValidEvaluation()) {
    saved_target = to;
    gSceneName = RateMeScene;
  }
  // RateMeScene has to be registered too when the question can come up, since `at` throws on a
  // missing id.
  gLayout = tLayouts.at(gSceneName);
  Log::Debug("### LeaveLayout {} for {}", Daxo::Utils::NameOf(leaving_), Daxo::Utils::NameOf(gSceneName));
  AskLoader();
}

void GameManager::AskLoader() {
  // A busy loader would drop the request, and the switch would never end.
  waitsForLoader_ = Daxo::SceneLoader::IsLoadingLevel();
  // The second argument depends on the screen being left, not the one to come; it is false only
  // for Splash.
  if (!waitsForLoader_)
    Daxo::SceneLoader::SimulateTransition({this, &GameManager::SwapScreens}, VisibleInter(leaving_));
}

void GameManager::SwapScreens() {
  if (leaving_ != None) Leave(tLayouts.at(leaving_));
  // Comes after the old screen is released and before Init, so the new screen can start its sounds
  // there.
  Daxo::Audio::AudioControllerBase::HoldSounds(false);

  Node& root = *gLayout.reference;
  Log::Debug("### StartLayout {}", root.name);
  Display::Preload(root);
  root.Show();
  Guarded(gLayout.Init);
  // Repeated in case Init has hidden its own root.
  root.Show();
  Daxo::AnalyticsManager::Log(Daxo::AnalyticsEvents::LogScreen, Daxo::Utils::NameOf(gSceneName));
  // Cleared last, so a LayoutTransition called from within Init is refused.
  gLoading = false;
}

void GameManager::Leave(const SceneReference& screen) {
  // Cancelled before Release, which counts on no tween or delay of the screen still running.
  screen.reference->GetOrAdd<TweenScope>().Cancel();
  Guarded(screen.Release);
  screen.reference->Hide();
  // Drops the focus and any listener lock, so neither carries over into the next screen.
  if (InputManager::Instance) InputManager::Instance->Release();
  Daxo::Audio::AudioControllerBase::Release(false);
}

bool GameManager::VisibleInter(Scenes from) { return !Lists(not_allowed_interstitial, from); }

// During a switch this already answers for the screen to come.
bool GameManager::IsBannerVisibleForCurrent() const { return !Lists(not_allowed_small_banner, gSceneName); }

AdPosition GameManager::GetBannerPositionForTarget() const {
  for (const auto& [screen, position] : small_banner_override) {
    // A listed screen takes its own position: Road gets the top right, while Forest falls through
    // to the bottom left.
    if (screen == gSceneName) return position;
  }
  return small_banner_default_pos;
}

void GameManager::ExitGame() {
  Prefs::Save();
  App::RequestQuit();
}

// Coming back from a pause does not restart time while the PauseModule still holds it.
void GameManager::OnAppPause(bool paused) { Clock::SetScale(paused || PauseModule::IsHoldingTime() ? 0 : 1); }

void GameManager::OnAppQuit() {
  Daxo::AnalyticsManager::LogEvent(Daxo::AnalyticsEvents::CloseApplication);
  Prefs::Save();
}
