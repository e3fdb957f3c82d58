/*
 * Covers what sets single networks apart: the sizes and places they accept, how long they rest
 * after an error, when they reload a banner and how they end an ad that fails to show. A test
 * links its scripted SDK first, then runs the network and raises SDK events, some of them on
 * another thread as a real SDK may. Waiting times lie just before and just after a limit, so they
 * have to change along with it.
 */
#include "ads/networks/network_test.h"
#include "platform/device/wall_clock.h"

namespace {

using namespace Daxo::ADS;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Particulars : public NetworkTest {
 protected:
  // The SDK must have been linked by the test. The wait allows for networks that put the banner up
  // some time after it has loaded.
  void ShowBanner(const std::string& network) {
    Run(network, AdType::Small, {"DEMO"});
    WantBanner();
    Perform({Act::Load});
    ASSERT_TRUE(WaitUntil([&] { return sdk->bannerOnScreen.load(); }, 5));
  }

  // The unchanged number of loads shows that the unit turned the wish down itself, without asking
  // the SDK.
  void ExpectRefusal(AdPosition position, AdSize size, const std::string& refusal) {
    const int loads = Asked().loads;
    WantBanner(position, size);
    EXPECT_EQ(Status().GetError(), refusal);
    EXPECT_EQ(Asked().loads, loads);
    EXPECT_FALSE(sdk->bannerOnScreen);
  }
};

TEST_F(Particulars, AdMobPutsConsentAndTheContentFiltersIntoEachRequest) {
  auto& adMob = Link<ScriptedAdMob>();
  Json rules = RulesOf("AdMob", AdType::Interstitial, {"DEMO"});
  Run(rules.Set("admob_app_id", "K").Set("for_families", 1).Set("ratingFilter", 3), AdType::Interstitial);
  EXPECT_EQ(adMob.Take(), "start K, pause in background true");
  EXPECT_TRUE(adMob.request.childDirected);
  // "npa" is sent because consent has not been given yet. It has to disappear from the request
  // that follows the consent below.
  EXPECT_THAT(adMob.request.extras, ElementsAre(Pair("is_designed_for_families", "true"),
                                                Pair("max_ad_content_rating", "T"), Pair("npa", "1")));

  AdsSettings::SetConsent(true);
  AdsSettings::Content::SetTaggedForChildren(false);
  AdsSettings::Content::SetDesignedForFamilies(false);
  AdsSettings::Content::SetContentRating(ContentRating::None);
  // This ad was requested under the old options. The next request goes out after the close and is
  // the one that must carry the new ones.
  LoadAndShow();
  // An ad that throws while being destroyed is logged once, and must hinder neither the close nor
  // the next request.
  adMob.destroyThrows = true;
  Perform({Act::Close});
  EXPECT_EQ(journal.Count("error", "Interstitial destroy"), 1);
  EXPECT_FALSE(IsOnScreen());
  EXPECT_FALSE(adMob.request.childDirected);
  EXPECT_THAT(adMob.request.extras, IsEmpty());
}

TEST_F(Particulars, AdMobMovesALoadingBannerButMakesANewOneForANewSize) {
  Link<ScriptedAdMob>();
  Run("AdMob", AdType::Small, {"DEMO"});
  WantBanner();
  // Forgets the first banner, so that only the move and the new size remain to compare.
  sdk->Take();
  WantBanner(AdPosition::Top_Right);
  WantBanner(AdPosition::Top_Right, AdSize::Smart_banner());
  EXPECT_EQ(sdk->Take(), "move 3, banner smart at 3");
}

TEST_F(Particulars, AdMobReloadsOnlyASmartBannerWhenTheScreenTurns) {
  Link<ScriptedAdMob>();
  ShowBanner("AdMob");
  Resize(720, 1280);
  Step(3);
  // A standard banner keeps its size on the turned screen, so it stays ready. The smart one that
  // follows is dropped on the next turn and rests for 2 seconds.
  EXPECT_TRUE(Status().IsReady());
  WantBanner(AdPosition::Bottom_Centered, AdSize::Smart_banner());
  Perform({Act::Load});
  Resize(1280, 720);
  Step();
  EXPECT_FALSE(sdk->bannerOnScreen);
  ExpectRest("Orientation changed", 2);
}

TEST_F(Particulars, AdMobClosesARewardedAdThatFailsToShowWithoutTheReward) {
  auto& adMob = Link<ScriptedAdMob>();
  Run("AdMob", AdType::Rewarded, {"DEMO"});
  LoadAndShow();
  // The failure comes after the show has begun, so the unit has to leave the screen by itself.
  OnSdkThread([&] { adMob.rewarded.lock()->showFailed.Raise("busy"); });
  EXPECT_FALSE(IsOnScreen());
  EXPECT_EQ(rewards, 0);
}

TEST_F(Particulars, AppLovinReloadsABannerByItsTimeOnAirAndIgnoresTheAnswer) {
  Link<ScriptedAppLovin>();
  ShowBanner("AppLovin");
  // Only time on screen counts: 25 + 9.5 = 34.5 seconds without a reload, and one second more
  // brings it. The 20 hidden seconds are left out.
  Wait(25);
  AdsManager::HideSmallBanner();
  Wait(20);
  WantBanner();
  Wait(9.5);
  EXPECT_EQ(Asked().loads, 1);
  Wait(1);
  EXPECT_EQ(Asked().loads, 2);
  // A refused reload leaves the banner that is already on screen alone.
  Perform({Act::NoFill});
  EXPECT_TRUE(sdk->bannerOnScreen);
  ExpectRefusal(AdPosition::Top_Left, AdSize::IAB_medium_rectangle_300x250(), "NotSupportedSize");
}

TEST_F(Particulars, AppLovinGivesAZoneToOneUnitAndClosesAnAdThatFailsToDisplay) {
  auto& appLovin = Link<ScriptedAppLovin>();
  // Both entries ask for zone i. The first gets it, and the second is refused with an error.
  Run("AppLovin", AdType::Interstitial, {"{'SDK_KEY':'K','inter_zoneID':'i'}", "{'inter_zoneID':'i'}"});
  // An event for another zone must not make this unit ready.
  appLovin.Send("LOADED|other");
  Step(3);
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
  EXPECT_EQ(Status(1).GetError(), "Zone i already exist");
  LoadAndShow();
  OnSdkThread([&] { appLovin.Send("DISPLAYFAILED|i"); });
  EXPECT_FALSE(IsOnScreen());
  // The display failed, so the ad is closed without having been reported as shown.
  EXPECT_EQ(Reported("Shown"), 0);
}

TEST_F(Particulars, IronSourceRestsByTheErrorCodeAndClosesAFailedShow) {
  auto& ironSource = Link<ScriptedIronSource>();
  Run("IronSource", AdType::Interstitial, {"DEMO"});
  // The failure names another placement, so the unit goes on loading.
  ironSource.interstitial.loadFailed.Raise("another", {520, "offline"});
  Step(3);
  EXPECT_EQ(Status().status(), AdStatus::Loading);
  // The text matters beside the code: 527 rests for 25 seconds, but for 120 when the text says
  // that the placement does not exist.
  const std::pair<IronSourceSdk::Error, float> cases[] = {
      {{520, "offline"}, 5}, {{527, "busy"}, 25}, {{527, "0 does not exist"}, 120}};
  for (const auto& [error, seconds] : cases) {
    ironSource.interstitial.loadFailed.Raise("0", error);
    Step(2);
    // The rest is waited out here, so the unit is asking again when the next error is raised.
    ExpectRest(error.text, seconds);
  }
  LoadAndShow();
  OnSdkThread([&] { ironSource.interstitial.showFailed.Raise("0", {1, "broken"}); });
  EXPECT_FALSE(IsOnScreen());
}

TEST_F(Particulars, IronSourceHasFullScreenAdsOnANewAndroidOnlyByARemoteSwitch) {
  SetDevice("api_level", 28);
  // The app starts afresh for each value of the switch, so that the unit is made under it.
  for (const bool allowed : {false, true}) {
    SetRemoteSetting("os_isad_filter", allowed);
    Relaunch();
    Link<ScriptedIronSource>();
    Run("IronSource", AdType::Rewarded, {"DEMO"});
    EXPECT_EQ(Status().status(), allowed ? AdStatus::Loading : AdStatus::NotSupportedType);
  }
}

TEST_F(Particulars, IronSourceHasOneBannerAndOnlyAtTheCentre) {
  Link<ScriptedIronSource>();
  // The second entry finds the one banner taken. The refusals below concern the first: a corner
  // fails by its place, and the centre then fails by its size.
  Run("IronSource", AdType::Small, {"DEMO", "DEMO"});
  ExpectRefusal(AdPosition::Top_Left, AdSize::Standard_banner_320x50(), "Not supported postion");
  ExpectRefusal(AdPosition::Top_Centered, AdSize::IAB_leaderboard_728x90(), "Not supported size");
  EXPECT_EQ(Status(1).GetError(), "Instance already exist");
}

TEST_F(Particulars, SuperAwesomeDropsABannerWhoseVisibleTimeIsUp) {
  Link<ScriptedSuperAwesome>();
  ShowBanner("SuperAwesome");
  // The visible time is 28 + 6.5 = 34.5 seconds at the first check and 35.2 at the second, with
  // the limit in between. The 20 hidden seconds do not count.
  Wait(28);
  AdsManager::HideSmallBanner();
  Wait(20);
  WantBanner();
  Wait(6.5);
  EXPECT_TRUE(sdk->bannerOnScreen);
  Wait(0.7);
  EXPECT_FALSE(sdk->bannerOnScreen);
  EXPECT_EQ(Status().GetError(), "Show Time Completed");
  // Once dropped, the banner is requested anew within 3 seconds.
  ASSERT_TRUE(WaitUntil([&] { return Asked().loads == 2; }, 3));
  ExpectRefusal(AdPosition::Top_Centered, AdSize::Large_banner_320x100(), "Not supported size");
  ExpectRefusal(AdPosition::Top_Left, AdSize::IAB_leaderboard_728x90(), "Not supported position");
}

TEST_F(Particulars, SuperAwesomeReplaysItsBannerAfterATurnUnlessItWasHiddenMeanwhile) {
  Link<ScriptedSuperAwesome>();
  ShowBanner("SuperAwesome");
  Resize(720, 1280);
  Wait(2);
  EXPECT_EQ(Asked().shows, 2);
  Resize(1280, 720);
  Wait(1);
  // Hidden one second after the second turn, the banner must stay away for the next two seconds;
  // the first turn had brought it back within two.
  AdsManager::HideSmallBanner();
  Wait(2);
  EXPECT_FALSE(sdk->bannerOnScreen);
}

TEST_F(Particulars, SuperAwesomeRewardsAVideoThatFailsToShow) {
  auto& superAwesome = Link<ScriptedSuperAwesome>();
  Run("SuperAwesome", AdType::Rewarded, {"DEMO"});
  sdk->Take();
  LoadAndShow();
  EXPECT_EQ(sdk->Take(), "close button false");
  OnSdkThread([&] { superAwesome.Send(type, SuperAwesomeSdk::Event::ShowFailed); });
  EXPECT_FALSE(IsOnScreen());
  // This network pays the reward even though the video failed to show, where the AdMob test above
  // expects none.
  EXPECT_EQ(rewards, 1);
}

TEST_F(Particulars, StartAppLeavesRetriesOfABannerToItsSdkAndStampsConsent) {
  auto& startApp = Link<ScriptedStartApp>();
  Run("StartApp", AdType::Small, {"DEMO"});
  // The moment sent along with the consent must lie within 1000 of the current wall clock.
  EXPECT_NEAR(startApp.consentMoment, static_cast<double>(WallClock::Now()), 1000);
  WantBanner();
  Perform({Act::NoFill});
  // Longer than the 25 seconds after which other banners ask again, and still there is no second
  // load.
  Wait(30);
  EXPECT_EQ(Asked().loads, 1);
  ExpectRefusal(AdPosition::Top_Left, AdSize::Standard_banner_320x50(), "NotSuppprtPosition");
}

TEST_F(Particulars, ChartboostHoldsOptionsBackUntilItsSdkHasStarted) {
  auto& chartboost = Link<ScriptedChartboost>();
  type = AdType::Interstitial;
  // Started without Run, so that finishing the SDK's start is left to the test.
  Begin(RulesOf("Chartboost", type, {"DEMO"}));
  sdk->Take();
  AdsSettings::SetConsent(true);
  AdsSettings::SetMutedAdSounds(true);
  EXPECT_EQ(sdk->Take(), "");
  OnSdkThread([&] { sdk->FinishStart(); });
  // The options changed in the meantime arrive with their latest values, after the start.
  EXPECT_EQ(sdk->Take(), "first session false, auto cache false, consent true, muted true");
  LoadAndShow();
  OnSdkThread([&] { chartboost.failedInPlay.Raise("Default", "InternetUnavailable"); });
  EXPECT_FALSE(IsOnScreen());
  EXPECT_EQ(Status().GetError(), "InternetUnavailable");
}

TEST_F(Particulars, AdColonyRestsByWhatIsWrongWithTheZone) {
  // Each zone has its own fault and its own rest. Zone i does exist, but it does not pay rewards,
  // which gives the longest rest of 180 seconds.
  const std::tuple<std::string, std::string, float> cases[] = {
      {"unknown", "Invalid zone is Null", 37.5f},
      {"disabled", "Invalid zone is disabled", 5},
      {"i", "Zone is not configured to receive rewards.", 180}};
  for (const auto& [zone, error, seconds] : cases) {
    Relaunch();
    Link<ScriptedAdColony>();
    Run("AdColony", AdType::Rewarded, {"{'appId':'K','reward_Id':'" + zone + "'}"});
    ExpectRest(error, seconds);
  }
}

TEST_F(Particulars, AdColonyDropsAnExpiringAd) {
  auto& adColony = Link<ScriptedAdColony>();
  Run("AdColony", AdType::Interstitial, {"DEMO"});
  Perform({Act::Load});
  // The ad expires before it was shown, so the unit gives it up and asks again after only half a
  // second.
  adColony.expiring.Raise(Asked().id);
  Step(2);
  EXPECT_FALSE(Status().IsReady());
  ExpectRest("Content expiring", 0.5f);
}

TEST_F(Particulars, AVendorPlacementThatFailedToShowStaysDead) {
  auto& vendor = Link<ScriptedVendorAds>();
  Run("VendorAds", AdType::Interstitial, {"DEMO"});
  LoadAndShow();
  // The close now reports a failed show. The load that follows must not revive the placement, not
  // even ten seconds later.
  vendor.result = VendorAdsSdk::Result::Failed;
  Perform({Act::Close, Act::Load});
  EXPECT_FALSE(IsOnScreen());
  Wait(10);
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
}

TEST_F(Particulars, AUnitThatNewRulesDroppedStillTakesItsSdksEventsHarmlessly) {
  Link<ScriptedVungle>();
  Run("Vungle", AdType::Interstitial, {"DEMO"});
  ChangeRules(Rules("Interstitial", {Entry("A")}));
  // The SDK still knows the dropped unit and calls it. Loads and refusals alike must neither make
  // an interstitial ready nor log an error.
  Perform({Act::Load, Act::NoFill, Act::Load});
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

}  // namespace
