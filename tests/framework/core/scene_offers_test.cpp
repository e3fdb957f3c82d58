/*
 * Checks the offers that Loader consults during a scene switch, from the highest priority down. An
 * offer may let the switch pass, redirect it to its own scene, or hold it until an ad closes.
 * Recording offers note when they are asked, which shows where the walk stopped. The remaining
 * cases cover offers that throw, remove themselves or cannot be created, and one that controls the
 * device's sleep timeout.
 */
#include "framework/basement/ads/ads_interop.h"
#include "framework/core/bare_app.h"
#include "framework/core/offers/scene_offer_base.h"
#include "game/glue/sleepless_scene_offer.h"
#include "platform/device/device.h"

namespace {

using namespace Daxo::SceneManagement;
using testing::ElementsAre;
using testing::HasSubstr;

struct RedirectingOffer : SceneOfferBase {
  int priority() const override { return 10; }
  std::string OfferScene() const override { return scene; }
  // These are the scenes whose leaving may trigger the offer, so a switch out of B passes it by.
  SceneSet ScenesList() const override { return {"MainMenu", "A"}; }
  std::string scene = "Offer";
};

// The reply comes from a function, so each test can script answers with side effects. Its empty
// scene list does not keep it from being asked.
struct ScriptedOffer : ISceneOffer {
  ScriptedOffer(int rank, std::function<OfferReply()> answer) : rank(rank), answer(std::move(answer)) {}
  bool IsEmpty() const override { return false; }
  bool IsValid() const override { return true; }
  int priority() const override { return rank; }
  OfferReply TryShow(const std::string&, const std::string&) override { return answer(); }
  SceneSet ScenesList() const override { return {}; }
  std::string OfferScene() const override { return ""; }
  int rank;
  std::function<OfferReply()> answer;
};

class SceneOffersTest : public BareApp {
 protected:
  void SetUp() override { Boot(); }

  void AddRecording(int rank, OfferReply reply = OfferReply::Skipped) {
    Loader::AddOffer(std::make_shared<ScriptedOffer>(rank, [this, rank, reply] {
      asked.push_back(rank);
      return reply;
    }));
  }

  std::vector<int> asked;
};

TEST_F(SceneOffersTest, RedirectsResumesAndThenRests) {
  Loader::AddOffer(std::make_shared<RedirectingOffer>());
  AddRecording(20);
  AddRecording(5);
  GoTo("A");
  EXPECT_EQ(Scene(), "Offer");
  // The redirect at priority 10 ends the walk, so the offer at 5 is not asked.
  EXPECT_THAT(asked, ElementsAre(20));

  GoTo(Loader::GetSuspendedSceneName());
  EXPECT_EQ(Scene(), "A");
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "");
  // The detour through the offer scene is left out of the history.
  EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");

  // After 117 seconds the offer still rests. Three more, plus the time the switches take, bring it
  // back, so the rest is about two minutes.
  Wait(117);
  GoTo("MainMenu");
  EXPECT_EQ(Scene(), "MainMenu");
  Wait(3);
  GoTo("B");
  EXPECT_EQ(Scene(), "Offer");
}

TEST_F(SceneOffersTest, OfferSceneStaysAwayWhenItShould) {
  const auto offer = std::make_shared<RedirectingOffer>();
  Loader::AddOffer(offer);
  GoTo("MainMenu");
  EXPECT_EQ(Scene(), "MainMenu") << "same scene";
  Device::Facts().reachability = Reachability::None;
  GoTo("B");
  EXPECT_EQ(Scene(), "B") << "offline";
  Device::Facts().reachability = Reachability::Mobile;
  GoTo("A");
  EXPECT_EQ(Scene(), "A") << "leaving a scene that is not listed";

  // The offer scene cannot be requested directly, and the refused request must not leave a
  // suspended scene behind.
  GoTo("Offer");
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("You can't call transition to Offer!")));
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "");
}

TEST_F(SceneOffersTest, AdOfferHoldsTheSwitchUntilTheAdCloses) {
  AddRecording(1, OfferReply::ShowWithAds);
  // The ad offer at priority 1 ends each walk first, so this one is never recorded.
  AddRecording(0);
  Loader::SwitchToScene("A");
  Wait(5);
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_EQ(Cover(), 1);
  Daxo::AdsInterop::InterstitialClosed();
  Settle();
  EXPECT_EQ(Scene(), "A");

  Loader::SwitchViaEmpty("B");
  Wait(5);
  // Going via the empty scene, the ad wait happens there with the cover open; the closing notice
  // shuts it again before B is loaded.
  EXPECT_EQ(Scene(), "None");
  EXPECT_EQ(Cover(), 0);
  Daxo::AdsInterop::InterstitialClosed();
  EXPECT_EQ(Cover(), 1);
  Settle();
  EXPECT_EQ(Scene(), "B");

  // A simulated transition changes no scene and asks no offers, so the record stays at two
  // entries.
  Loader::SimulateTransition(nullptr, nullptr);
  Settle();
  EXPECT_THAT(asked, ElementsAre(1, 1));
}

TEST_F(SceneOffersTest, WalkSurvivesOffersThatThrowOrEmptyTheRegistry) {
  Loader::AddOffer(std::make_shared<ScriptedOffer>(4, []() -> OfferReply { throw std::runtime_error("no"); }));
  AddRecording(3);
  Loader::AddOffer(std::make_shared<ScriptedOffer>(2, [] {
    // This empties the registry while the walk is under way and this very offer is answering. The
    // walk must keep the offer alive until it returns, then stop before priority 1.
    Loader::RemoveOffers<ScriptedOffer>();
    return OfferReply::Skipped;
  }));
  AddRecording(1);
  GoTo("A");
  EXPECT_EQ(Scene(), "A");
  EXPECT_THAT(asked, ElementsAre(3));
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("SceneLoader: offer error")));
}

TEST_F(SceneOffersTest, DiscoveryPassesOverBrokenAndEmptyOffers) {
  // An offer whose constructor throws is logged and skipped, and the marks after it are still
  // tried.
  struct Broken : RedirectingOffer {
    Broken() { throw std::runtime_error("no"); }
  };
  struct Homeless : RedirectingOffer {
    Homeless() { scene = "Nowhere"; }
  };
  using Mark = InitializeSceneOfferAttribute;
  Device::Facts().debugBuild = true;
  Loader::SetMarkedOffers({Mark::On<Broken>(), Mark::On<Homeless>(), Mark::On<RedirectingOffer>()});
  EXPECT_FALSE(Loader::FindOffer<Homeless>());
  EXPECT_TRUE(Loader::FindOffer<RedirectingOffer>());
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("SceneLoader: create offer"),
                                            "Homeless: scene Nowhere in build not found and offer logic is disabled."));
}

TEST_F(SceneOffersTest, SleeplessOfferFollowsItsListAndLeavesWithoutOne) {
  const auto offer = std::make_shared<Daxo::SleeplessSceneOffer>();
  offer->slepless_scenes = {"A"};
  Loader::AddOffer(offer);
  GoTo("A");
  EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
  GoTo("B");
  // Leaving the listed scene puts back 60, the timeout from before.
  EXPECT_EQ(Device::SleepTimeout(), 60);

  offer->slepless_scenes.clear();
  // The timeout is already 60, so another value is needed to see the offer restore it before it
  // removes itself for lack of scenes.
  Device::SetSleepTimeout(5);
  GoTo("A");
  EXPECT_EQ(Device::SleepTimeout(), 60);
  EXPECT_FALSE(Loader::FindOffer<Daxo::SleeplessSceneOffer>());
}

}  // namespace
