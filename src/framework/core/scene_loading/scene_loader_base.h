#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/basement/events/safe_event.h"
#include "framework/core/loadables/i_loadable.h"
#include "framework/core/offers/i_scene_offer.h"
#include "framework/core/scene_loading/transition_handler.h"
#include "framework/core/scene_loading/transition_method.h"

namespace Daxo::SceneManagement {

// The one place that changes what the player sees between two screens. It runs one transition at a time: while one is
// installed, a request is refused with an error and answered with the installed one.
class SceneLoaderBase {
 public:
  static constexpr char zero_scene[] = "InitScene";
  static constexpr char none_scene[] = "None";

  static void StaticAwake();

  // A negative duration stands for the one in the project settings. A refused target gives no transition.
  static Ref<TransitionHandler> SwitchToScene(std::string target_scene,
                                              TransitionMethod transition_type = TransitionMethod::Default,
                                              float fade_duration = -1,
                                              Stage::Mode scene_load_mode = Stage::Mode::Replace);
  static Ref<TransitionHandler> SwitchViaEmpty(std::string target_scene);
  static void SwithToFirstScene();
  // `on_screen_obscured` runs as the fade back starts, with the screen still covered and the loader already idle.
  // After `show_ads`, if given, the transition waits for one of the ads bridge's closed events.
  static Ref<TransitionHandler> SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                   float override_duration = -1);
  static Ref<TransitionHandler> ApplyTransition(std::shared_ptr<TransitionHandler> handler);

  static bool IsLoadingLevel();
  static Ref<TransitionHandler> GetTransitionHandler();
  static SafeEvent<>& OnScreenObscured();
  static Event<float>& OnLoadProgressChange();

  static std::string GetTargetSceneName();
  static void SetTargetScene(std::string scene);
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static bool IsSceneActive(std::string_view scene_name);
  static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }

  static std::string first_scene();
  static float transition_duration();
  static TransitionMethod transition_method();

  // Scene offers. The marked ones are made at the registry's first use.
  static void SetMarkedOffers(std::vector<InitializeSceneOfferAttribute> marks);
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const ISceneOffer& offer);
  template <class T>
  static void RemoveOffers() {
    RemoveOffersIf([](const ISceneOffer& offer) { return dynamic_cast<const T*>(&offer) != nullptr; });
  }
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    return FirstOfType<T>(offers_list());
  }
  // The scene that was asked for while an offer's scene shows in its place; empty otherwise.
  static std::string GetSuspendedSceneName();
  // The last scene left that is not an offer's.
  static std::string GetPreviousSceneName();

  // Loadables: jobs that must finish before the next screen shows.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const ILoadable* loadable);
  static void RemoveLoadable(const std::string& identifier);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    return FirstOfType<T>(loaddable_list());
  }
  static bool IsResourcesAreWaiting();
  static Routine LoadResourcesAction();

  // For the transitions.
  static void ScreenObscured();
  static void CompleteTransition();
  static void ChangeLoadProgress(float percent);
  static OfferReply CheckAllOffers(const std::string& current_scene);
  static bool TrySetPreviousSceneName(const std::string& scene);

 private:
  static void ListenForClosedAds();
  static void ContinueSwitchSceneAfterAd();
  static void RemoveOffersIf(const std::function<bool(const ISceneOffer&)>& matches);
  static std::vector<std::shared_ptr<ISceneOffer>>& offers_list();
  static std::vector<std::shared_ptr<ILoadable>>& loaddable_list();

  template <class T, class Base>
  static std::shared_ptr<T> FirstOfType(const std::vector<std::shared_ptr<Base>>& list) {
    for (const auto& entry : list) {
      if (auto match = std::dynamic_pointer_cast<T>(entry)) return match;
    }
    return nullptr;
  }
};

}  // namespace Daxo::SceneManagement
