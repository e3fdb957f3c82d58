/*
 * Keeps the scene offers and asks them, highest priority first, whether one shows itself before
 * the target scene. Marked offers are created when the list is first used after SetMarkedOffers,
 * and are sorted in with the others. CheckAllOffers records the suspended target and, unless an ad
 * is to be shown, releases the installed transition at once.
 */
#include <algorithm>

#include "framework/basement/utils/catched_exception.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/core/per_launch.h"

namespace Daxo::SceneManagement {
namespace {

using Offers = std::vector<std::shared_ptr<ISceneOffer>>;

struct Registry {
  std::vector<InitializeSceneOfferAttribute> undiscovered;
  Offers offers;  // by ascending priority
  std::string suspended_scene;
  std::string previous_scene = SceneLoaderBase::none_scene;
};

Registry& State() { return PerLaunch<Registry>(); }

// The sort is stable, and CheckAllOffers starts at the back. Priorities 5, 1, 5 become 1, 5, 5,
// and of the two fives the later added is asked first.
void SortByPriority(Offers& offers) {
  std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer->priority(); });
}

void InitializeSceneOffers() {
  // The list is emptied before the first offer is created, so a use of offers_list during creation
  // does not start this again.
  for (const InitializeSceneOfferAttribute& mark : std::exchange(State().undiscovered, {})) {
    Utils::Try("SceneLoader: create offer", [&] {
      const std::shared_ptr<ISceneOffer> offer = mark.create();
      if (!offer->IsEmpty()) State().offers.push_back(offer);
    });
  }
  SortByPriority(State().offers);
}

// An offer that is no longer valid is removed and one that throws is logged; both count as
// skipped, so the next offer is asked.
OfferReply Ask(ISceneOffer& offer, const std::string& current_scene, const std::string& target) {
  try {
    if (offer.IsValid()) return offer.TryShow(current_scene, target);
    SceneLoaderBase::RemoveOffer(offer);
  } catch (...) {
    Utils::LogCaught("SceneLoader: offer error");
  }
  return OfferReply::Skipped;
}

}  // namespace

void SceneLoaderBase::SetMarkedOffers(std::vector<InitializeSceneOfferAttribute> marks) {
  State().undiscovered = std::move(marks);
}

Offers& SceneLoaderBase::offers_list() {
  if (!State().undiscovered.empty()) InitializeSceneOffers();
  return State().offers;
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
  if (offer->IsEmpty()) return;
  Offers& offers = offers_list();
  if (std::ranges::find(offers, offer) != offers.end()) return;
  offers.push_back(std::move(offer));
  SortByPriority(offers);
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer& offer) {
  RemoveOffersIf([unwanted = &offer](const ISceneOffer& each) { return &each == unwanted; });
}

void SceneLoaderBase::RemoveOffersIf(const std::function<bool(const ISceneOffer&)>& matches) {
  // Works on the stored list directly, so a removal neither creates the marked offers nor reaches
  // those still waiting to be created.
  std::erase_if(State().offers, [&](const auto& offer) { return matches(*offer); });
}

std::string SceneLoaderBase::GetSuspendedSceneName() { return State().suspended_scene; }
std::string SceneLoaderBase::GetPreviousSceneName() { return State().previous_scene; }

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene) {
  const Offers& offers = offers_list();
  const std::string target = GetTargetSceneName();
  OfferReply reply = OfferReply::Skipped;
  // By position in the live list, which an offer may shorten while it is asked.
  for (size_t i = offers.size(); i > 0 && reply == OfferReply::Skipped; i = std::min(i - 1, offers.size())) {
    // The copy keeps the offer alive if asking it removes it. If the last of four offers takes out
    // two, i becomes min(3, 2) = 2 and the second is asked next.
    const std::shared_ptr<ISceneOffer> offer = offers[i - 1];
    reply = Ask(*offer, current_scene, target);
  }
  // Any reply other than ShownNoAds also clears the name left by an earlier check.
  State().suspended_scene = reply == OfferReply::ShownNoAds ? target : "";
  // With ShowWithAds the load step is left to the closed event of the ad.
  if (reply != OfferReply::ShowWithAds) ContinueSwitchSceneAfterAd();
  return reply;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  const auto showsIt = [&](const auto& offer) { return offer->OfferScene() == scene; };
  if (std::ranges::any_of(State().offers, showsIt)) return false;
  State().previous_scene = scene;
  return true;
}

}  // namespace Daxo::SceneManagement
