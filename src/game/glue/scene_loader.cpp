#include "game/glue/scene_loader.h"

#include "ads/ads_manager.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"

namespace Daxo {
namespace {

// Passes changes of the active scene on in the project's names.
struct SceneWatch : Tracked {
  void OnFirstUse() { Stage::ActiveSceneChanged() += {this, &SceneWatch::SceneLoadedReady}; }

  void SceneLoadedReady(const std::string& last, const std::string& next) {
    onSceneLoaded(Utils::ToEnum<Scenes>(last), Utils::ToEnum<Scenes>(next));
  }

  Event<Scenes, Scenes> onSceneLoaded;
};

}  // namespace

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() { return PerLaunch<SceneWatch>().onSceneLoaded; }
Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum<Scenes>(GetCurrentSceneName()); }
Scenes SceneLoader::GetTargetScene() { return Utils::ToEnum<Scenes>(GetTargetSceneName()); }
void SceneLoader::SetTargetScene(Scenes scene) { SceneLoaderBase::SetTargetScene(Utils::NameOf(scene)); }

Ref<SceneLoader::TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                               float fade_duration, Stage::Mode scene_load_mode) {
  if (target_scene == Scenes::None) {
    Log::Error("SceneLoader: Switch to None scene is impossible!");
    return nullptr;
  }
  return SceneLoaderBase::SwitchToScene(Utils::NameOf(target_scene), transition_type, fade_duration, scene_load_mode);
}

Ref<SceneLoader::TransitionHandler> SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                                    float override_duration) {
  const Action interstitial = [] { AdsManager::ShowInterstitial(); };
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), show_ads ? interstitial : nullptr,
                                             override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, ADS::AdPosition pos, ADS::AdSize size) {
  if (auto* lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(visible, pos, size);
}

}  // namespace Daxo
