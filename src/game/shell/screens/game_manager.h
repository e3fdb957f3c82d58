#pragma once

#include <map>

#include "framework/basement/ads/ad_types.h"
#include "game/shell/callback.h"
#include "game/shell/screens/base_controller.h"

// The shell: keeps one screen current, switches between screens behind the fade, and feeds the current one.
class GameManager : public Component {
 public:
  enum class Scenes {
    None = 0,
    Menu = 1,
    Splash = 3,
    HowToPlay = 4,
    Playground = 5,
    Garage = 6,
    ChoiceApparatus = 7,
    Road = 8,
    Forest = 9,
    Fire = 10,
    Maps = 11,
    RateMeScene = 12,
    DressUp = 13,
    CarWash = 14,
    TireServiceScene = 15,
    WorkshopScene = 16,
  };

  struct SceneReference {
    Ref<Node> reference;
    Callback Init;
    Callback Release;
    Callback Process;
    Callback OnEsc;
  };

  static inline Ref<GameManager> Instance;

  // For reading. During a switch, the last two already name the screen that is coming.
  bool gLoading = false;
  Scenes gSceneName = Scenes::None;
  SceneReference gLayout;

  // From an accepted switch until the next screen has begun: the screen on view is being left.
  static bool IsSwitching() { return Instance && Instance->gLoading; }

  // Refused, with an error in the log, while another switch is under way.
  void LayoutTransition(Scenes to);
  // Goes on to the screen that the rate-me question stood in for.
  void HideRateMe() { LayoutTransition(saved_target); }

  static bool VisibleInter(Scenes from);
  bool IsBannerVisibleForCurrent() const;
  Daxo::ADS::AdPosition GetBannerPositionForTarget() const;

  void ExitGame();
  void Pause(bool /*paused*/) {}
  void LayoutBack() {}

 private:
  void OnWake() override { Instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void RegisterScreens();
  void AddLauyout(Scenes id, BaseController& controller);
  void AskLoader();
  void SwapScreens();
  void Leave(const SceneReference& screen);

  std::map<Scenes, SceneReference> tLayouts;
  Scenes saved_target = Scenes::None;
  Scenes leaving_ = Scenes::None;
  bool waitsForLoader_ = false;
};

std::span<const Daxo::EnumName> EnumNames(GameManager::Scenes);
