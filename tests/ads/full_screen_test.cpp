/*
 * Follows interstitials and rewarded ads from the request to the one close, win or loss that must
 * come of it. Scripted units play the SDK: a test loads them, asks the manager for a show and then
 * closes or fails the unit. The closes counter of the base fixture and the results string here
 * record what the game was told. Further tests cover the interval between ads, scene switches that
 * wait for an ad, and the built-in fake network.
 */
#include <thread>

#include "ads/mediation_test.h"
#include "platform/scene/clock.h"

namespace {

using namespace Daxo::ADS;
using testing::ElementsAre;
using testing::IsEmpty;

class FullScreenAds : public MediationTest {
 protected:
  // A is the interstitial and B the rewarded ad.
  void BeginWithBoth() {
    // Rules first lists both entries as [0, 1] for interstitials. The two Set calls replace that
    // with [0] and add [1] for rewarded ads, the numbers being places in the provider list.
    Begin(Rules("Interstitial", {Entry("A"), Entry("B")})
              .Set("Interstitial", Json::Array({0}))
              .Set("Rewarded", Json::Array({1})));
  }

  // Outcomes are appended as words, so a comparison checks their order as well as their number.
  std::string results;
  const Action won = [this] { results += "won "; };
  const Action lost = [this] { results += "lost "; };
};

TEST_F(FullScreenAds, EveryRequestEndsInOneCloseWhateverHappensMeanwhile) {
  using Deed = std::pair<const char*, std::function<void()>>;
  const Json rules = Rules("Interstitial", {Entry("A")});
  // What may happen while the ad is on screen. Each of these is combined with each ending below,
  // which makes 5 * 4 = 20 rounds.
  const Deed upheavals[] = {
      {"nothing", [] {}},
      {"switched off", [] { AdsManager::SetAdsEnabled(false); }},
      {"the same rules", [&] { ChangeRules(rules); }},
      {"other rules", [&] { ChangeRules(Rules("Interstitial", {Entry("B")})); }},
      {"no rules, twice", [&] { ChangeRules(Rules("Banner", {})), ChangeRules(Rules("Banner", {})); }},
  };
  const Deed endings[] = {
      {"closes", [&] { Unit("A").OnAdClosed(); }},
      {"fails", [&] { Unit("A").OnAdFailedToLoad("Lost", -1); }},
      {"closes and throws", [&] { net.on["check A"] = net.Throw, Unit("A").OnAdClosed(); }},
      {"closes on another thread",
       [&] {
         // The thread is joined when this scope ends, after the ten frames. Events that arrive
         // later than those frames are still handled in the five that follow the ending.
         const std::jthread sdk([&unit = Unit("A")] { unit.Log("closing"), unit.OnAdClicked(), unit.OnAdClosed(); });
         Step(10);
       }},
  };
  for (const auto& [upheaval, upset] : upheavals) {
    for (const auto& [ending, end] : endings) {
      SCOPED_TRACE(std::string(upheaval) + ", " + ending);
      Relaunch();
      // Removes the throw that an earlier round may have set on the check of A.
      net.on.clear();
      closes = 0;
      Begin(rules);
      // An earlier round may have left ads switched off.
      AdsManager::SetAdsEnabled(true);
      Step(3);
      Load("A");
      ASSERT_TRUE(AdsManager::ShowInterstitial(true));
      net.Take();
      upset();
      Wait(3);
      // An ad on screen must outlive even rules that no longer name it, so its disposal is put off
      // until it has ended.
      EXPECT_THAT(net.Take("dispose A"), IsEmpty());
      EXPECT_EQ(closes, 0);

      end();
      Step(5);
      EXPECT_EQ(closes, 1);
      EXPECT_EQ(Clock::Scale(), 1);
      // A is still wanted if interstitials are running and it heads the order. In the other cases
      // the disposal put off above must have happened by now, exactly once. The order is read only
      // after the first condition holds, since it may be empty otherwise.
      const auto order = AdsManager::GetAdOrder(AdType::Interstitial);
      const bool wanted = AdsManager::IsAdsProcessing(AdType::Interstitial) && order[0]->network() == "A";
      if (!wanted) {
        EXPECT_THAT(net.Take("dispose A"), ElementsAre("dispose A"));
      }
    }
  }
}

TEST_F(FullScreenAds, AShowThatCannotStartMovesOnAndInTheEndIsClosed) {
  Begin(Rules("Interstitial", {Entry("A"), Entry("B"), Entry("C")}));
  // Without this the networks ranked below a loaded A need not be prepared, and there would be no
  // B and C to move on to.
  AdsSettings::SetForcePrepareAllNetworksMode(true);
  for (const char* name : {"A", "B"}) Load(name);
  Wait(2);
  Load("C");
  // A is refused by its check, so it never gets as far as a show; B and C get there and throw.
  net.on["check A"] = [] { return "expired"; };
  net.on["show B"] = net.on["show C"] = net.Throw;
  EXPECT_FALSE(AdsManager::ShowInterstitial(true));
  EXPECT_THAT(net.Take("show"), ElementsAre("show B", "show C"));
  EXPECT_EQ(closes, 0);
  // The failed request is still closed, but a frame after the call has returned false.
  Step();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Unit("A").GetError(), "Invalid cache");
  // The error of C stands after 119 seconds and must be gone about four seconds later, which puts
  // the rest at some 120 seconds.
  Wait(119);
  EXPECT_EQ(Unit("C").GetError(), "Show failed:broken");
  Load("A");
  Wait(4);
  EXPECT_NE(Unit("C").status(), AdStatus::Error);
}

TEST_F(FullScreenAds, TheIntervalRunsFromTheLastRealClose) {
  SetRemoteSetting("analytics_response_info", true);
  Begin(Rules("Interstitial", {Entry("A")}));
  Wait(3);
  Load("A");
  // Brings the clock to 29.5 seconds, just short of the 30 second interval.
  Wait(29.5 - Clock::Now());
  EXPECT_FALSE(AdsManager::ShowInterstitial());
  // The refused request reports a close too, but it does not start the interval anew: the next
  // request, 0.45 seconds later, is granted.
  Wait(0.45);
  EXPECT_EQ(closes, 1);
  journal.Take();
  ASSERT_TRUE(AdsManager::ShowInterstitial());
  Unit("A").OnAdShown();
  Close("A");
  EXPECT_NEAR(AdsManager::GetInterDelayLeft(), 30, 0.1);
  EXPECT_THAT(journal.Texts("analytics"),
              ElementsAre("Daxo_AdEvent ad:Interstitial;action:TryShow;adapter:A;response:3",
                          "Daxo_AdEvent ad:Interstitial;action:Shown;adapter:A",
                          "Daxo_AdEvent ad:Interstitial;action:Closed;adapter:A"));

  // Ends the interval by hand, so that the second show need not wait. As that ad fails instead of
  // closing, the interval must still count as passed afterwards.
  AdsManager::SetInterDelayDone();
  Load("A");
  ASSERT_TRUE(AdsManager::ShowInterstitial());
  Fail("A");
  EXPECT_TRUE(AdsManager::IsInterDelayPassed());
}

TEST_F(FullScreenAds, ARewardIsEarnedOnceAndOnlyByCompleting) {
  BeginWithBoth();
  // With nothing loaded this returns false and calls neither action, as the single "won" further
  // down confirms.
  EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(won, lost));
  Step();
  Load("B");
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(won, lost));
  // Asking again while the ad is on screen is answered with true, but must not earn a second
  // reward.
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(won, lost));
  Unit("B").OnAdCompleted();
  Close("B");
  EXPECT_EQ(results, "won ");

  // Switching ads off leaves rewarded ads available. From here on the ad ends without being
  // completed, once by a close and once by a failure, and both count as lost.
  AdsManager::SetAdsEnabled(false);
  Load("B");
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(won, lost));
  Close("B");
  Load("B");
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(won, lost));
  Fail("B");
  EXPECT_EQ(results, "won lost lost ");
  EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());
}

TEST_F(FullScreenAds, AnInterstitialStandsInForARewardedAdUnlessItFails) {
  BeginWithBoth();
  // Unlike TryShowRewardedVideoAd, this reports a loss at once when there is nothing to show.
  EXPECT_FALSE(AdsManager::ShowRewardedElseInterAd(won, lost));
  EXPECT_EQ(results, "lost ");
  Load("A");
  EXPECT_TRUE(AdsManager::ShowRewardedElseInterAd(won, lost));
  Wait(1);
  EXPECT_EQ(results, "lost ");
  // An interstitial has nothing to complete, so its close alone earns the reward.
  Close("A");
  EXPECT_EQ(results, "lost won ");
  Load("A");
  EXPECT_TRUE(AdsManager::ShowRewardedElseInterAd(won, lost));
  Fail("A");
  EXPECT_EQ(results, "lost won lost ");
}

TEST_F(FullScreenAds, ASceneSwitchWaitsForTheAdUnlessTheSceneLeftIsExempt) {
  // A delay of zero keeps the interval from interfering with the switches below.
  SetResource("AdsSettingsAndroid.json", Rules("Interstitial", {Entry("A")}).Set("interstitial_delay", 0).Write());
  net.Register();
  RegisterGame();
  for (const char* name : {"MainMenu", "A", "B"}) Stage::RegisterScene(name, [](Node&) {});
  BootGame();
  AwaitRules();
  Wait(2);
  Load("A");
  // This leaves the scene the game booted into, and no ad comes although A is loaded.
  GoTo("A");
  EXPECT_THAT(net.Take("show"), IsEmpty());

  // Started directly, since the switch cannot finish before the ad closes: after ten seconds B is
  // still not the current scene.
  Loader::SwitchToScene("B");
  Wait(10);
  EXPECT_THAT(net.Take("show"), ElementsAre("show A"));
  EXPECT_NE(Scene(), "B");
  Close("A");
  Settle();
  EXPECT_EQ(Scene(), "B");
}

TEST_F(FullScreenAds, TheFakeNetworkRewardsOnlyThroughItsLowerButton) {
  Begin(Rules("Rewarded", {Entry("Dummy2")}));
  // The tap at 100 loses and the one at 600 wins, so y grows downwards and the rewarding button is
  // the lower one.
  for (const float y : {100.0f, 600.0f}) {
    Wait(1);
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(won, lost));
    Step(2);
    Tap({640, y});
    Step(3);
  }
  EXPECT_EQ(results, "lost won ");
}

}  // namespace
