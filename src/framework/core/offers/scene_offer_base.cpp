/*
 * Decides whether an offer's own scene is put in front of a requested switch. TryShow first
 * handles switches to or from the offer's scene, then tests the rest interval and CanBeShown
 * before OnShow redirects the loader. By default the offer needs a network connection and a
 * current scene from its list.
 */
#include "framework/core/offers/scene_offer_base.h"

#include "framework/basement/utils/type_name.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/clock.h"

namespace Daxo::SceneManagement {

// The list is tested first, so an offer without scenes is dropped before a missing offer scene
// could be logged.
bool SceneOfferBase::IsEmpty() const { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  // This test precedes the closing one, so reloading the offer's scene does not count as leaving
  // it.
  if (target_scene == OfferScene()) {
    Log::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
               target_scene);
    return OfferReply::Skipped;
  }
  if (current_scene == OfferScene()) return OnClose();
  if (!allowOnSameScene && current_scene == target_scene) return OfferReply::Skipped;
  return IsDelayShowPassed(current_scene) && CanBeShown(current_scene) ? OnShow(current_scene) : OfferReply::Skipped;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) const {
  return Device::IsOnline() && ScenesList().contains(current_scene);
}

OfferReply SceneOfferBase::OnShow(const std::string& /*current_scene*/) {
  SceneLoaderBase::SetTargetScene(OfferScene());
  return OfferReply::ShownNoAds;
}

OfferReply SceneOfferBase::OnClose() {
  // The rest is counted from leaving the offer's scene, not from entering it.
  last_show_time = Clock::Now();
  return OfferReply::Skipped;
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
  // The initial lowest float stays far below the clock even with the interval added, so the first
  // offer is not delayed. After a close at 300, an interval of 120 ends just past 420.
  return Clock::Now() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) const {
  return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) const {
  if (Stage::SceneIndex(scene_name) >= 0) return true;
  // Other builds disable the offer without a log.
  if (Device::IsDebugBuild()) {
    Log::Error("{}: scene {} in build not found and offer logic is disabled.", Utils::ShortTypeName(typeid(*this)),
               OfferScene());
  }
  return false;
}

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }

}  // namespace Daxo::SceneManagement
