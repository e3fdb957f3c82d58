/*
 * Plays the game's own ads against a local server that hands out their rules, icons, pictures and
 * videos, and follows them from loading to closing. The constructor prepares a set of answers in
 * which everything can be had; a test replaces some of them through ServeRules, ServeVideo or the
 * server before it launches. LaunchAndLoad waits for an ad and LaunchAndShow also opens it. Once
 * an ad has closed, ExpectGameGoesOn checks that time, sound and the sleep timeout are as they
 * were. The journal tells which files, store links and events there were.
 */
#include "ads/ads_manager.h"
#include "ads/units/ad_agent.h"
#include "platform/device/device.h"
#include "platform/scene/clock.h"
#include "platform/sound/sound_listener.h"
#include "platform/storage/resources.h"
#include "platform/ui/builders.h"
#include "play/play_test.h"
#include "support/promo_server.h"

namespace {

using Daxo::AdsManager;
using Daxo::ADS::AdType;

// Set after the launch and before any ad is shown, so finding it again afterwards proves that the
// ad gave the device's setting back.
constexpr int kSleepTimeout = 77;
constexpr char kFiles[] = "/DaxoData/HomeVideoAd/com.zorbu.fish";

class HouseAdsTest : public PlayTest {
 protected:
  HouseAdsTest() {
    server.DeployTo(*this);
    SetDeployment("data_server", server.Address());
    server.Serve(PromoServer::Script::HomeAds,
                 {Json::Object({{"title", "Zorbu Goes Fishing"}, {"image", server.Address() + "/icon.png"}}).Write()});
    server.Answer("/icon.png", {Medium("icon.png")});
    server.Answer(kFiles + std::string(".jpg"), {Medium("picture.jpg")});
    ServeVideo({Medium("long_silent.mp4")});
    // The three ad types share one alias and therefore draw on the same content.
    ServeRules(Json::Object(
        {{"banner_alias", "com.zorbu.fish"}, {"inter_alias", "com.zorbu.fish"}, {"reward_alias", "com.zorbu.fish"}}));
  }

  void ServeRules(const Json& settings) {
    // The settings travel as text inside the entry, so they are written out here and once more
    // with the whole rules.
    const Json entry = Json::Object({{"net", "DaxoTarget"}, {"label", "Own"}, {"settings", settings.Write()}});
    // Each list names position 0, the one provider there is.
    const Json first = Json::Array({0});
    const Json rules = Json::Object(
        {{"providers", Json::Array({entry})}, {"Banner", first}, {"Interstitial", first}, {"Rewarded", first}});
    server.Serve(PromoServer::Script::MediationRules, {rules.Write()});
  }

  // The publisher's other services have no answers here, and say so.
  void TearDown() override {
    for (const char* source : {"TargetAds", "DaxoTarget", "reference"}) EXPECT_EQ(journal.Count("error", source), 0);
    EXPECT_EQ(server.RefusedHashes(), 0);
  }

  static std::string Medium(const std::string& name) { return Resources::Read("test_media/" + name).value(); }
  void ServeVideo(LoopbackServer::Reply reply) { server.Answer(kFiles + std::string(".mp4"), std::move(reply)); }

  void LaunchAndLoad(AdType type) {
    Launch();
    Device::SetSleepTimeout(kSleepTimeout);
    Await("a loaded ad", [type] { return AdsManager::IsAdReady(type); });
  }

  void LaunchAndShow(AdType type) {
    LaunchAndLoad(type);
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(type == AdType::Rewarded
                    ? AdsManager::TryShowRewardedVideoAd([this] { ++rewards; }, [this] { ++refusals; }, true)
                    : AdsManager::ShowInterstitial(true));
    AwaitNode("CloseBtn");
  }

  std::string Count() const { return Get("CloseVisible/Text").Get<ui::Label>()->text; }
  // The fields follow the prefix directly, so they have to be given in the journal's order,
  // beginning with the ad type.
  int Events(const std::string& fields) const { return journal.Count("analytics", "DaxoTargetAd model:Own;" + fields); }
  // Null until the rules have brought a unit, so a wait that starts right after Launch has to test
  // the pointer first.
  static Daxo::ADS::IAdStatus* Unit(AdType type) {
    const auto units = AdsManager::GetAdStatus(type);
    return units.empty() ? nullptr : units.front();
  }

  void CloseAfterCountdown() {
    // The cross can be used once the count has turned to X. A tap before that is ignored.
    Await("the cross", [this] { return Count() == "X"; });
    Tap("CloseBtn");
    Step(2);
  }

  void ExpectGameGoesOn() {
    Wait(0.2);
    EXPECT_FALSE(FindActive("HomeVideo"));
    EXPECT_FALSE(AdsManager::IsDisplayedInterstitial() || AdsManager::IsDisplayedRewardedVideo());
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(SoundListener::IsPaused());
    EXPECT_EQ(Device::SleepTimeout(), kSleepTimeout);
  }

  PromoServer server;
  int rewards = 0;
  int refusals = 0;
};

TEST_F(HouseAdsTest, AVideoPlaysBetweenTwoScreensAndLeadsToTheStore) {
  LaunchAndLoad(AdType::Interstitial);
  // Without this the delay between interstitials could keep the ad from showing on the way to the
  // garage.
  AdsManager::SetInterDelayDone();
  Tap("Play");
  AwaitNode("CloseBtn");
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_TRUE(SoundListener::IsPaused());
  EXPECT_EQ(Count(), "5");
  AwaitNode("InstallPanel");
  // Comes too early and must do nothing, as the countdown still has to reach its cross below.
  Tap("CloseBtn");
  Tap("MuteVideo");
  EXPECT_FALSE(FindActive("MuteIndicator"));
  // The count starts at 5, so 5.2 seconds are enough. The game's time scale is 0 meanwhile, so the
  // countdown cannot depend on it.
  Await(
      "the cross", [this] { return Count() == "X"; }, 5.2);
  EXPECT_EQ(Get("InstallPanel").Get<ui::AlphaGroup>()->alpha, 0);
  Tap("Video blur");
  Tap("InstallBtn");
  EXPECT_THAT(journal.Texts("url"),
              testing::ElementsAre("market://details?id=com.zorbu.fish&referrer=utm_source%3DDaxoTargetAd"
                                   "%26utm_medium%3Ddaxo_Own_I_+0%26utm_campaign%3Dcom.zorbu.garage"));
  EXPECT_EQ(Events("ad:Interstitial;state:Click;content:com.zorbu.fish+0"), 1);
  ExpectGameGoesOn();
  AwaitScreen(Screen::Garage);
  // The ad has been used up by this showing, and the unit says so as its error.
  EXPECT_EQ(Unit(AdType::Interstitial)->GetError(), "No Fill Already been shown");
}

TEST_F(HouseAdsTest, AVideoWatchedToItsEndRewardsOnce) {
  ServeVideo({Medium("short.mp4")});
  LaunchAndShow(AdType::Rewarded);
  EXPECT_EQ(Count(), "3");
  AwaitNode("RestartBtn");
  // Four tenths of the 720-pixel height, which is 288.
  EXPECT_NEAR(ScreenRectOf(Get("InstallPanel"))->Size().y, 0.4f * 720, 1);
  EXPECT_GT(Display::Screenshot().PixelAt(200, 600).g, 0.7f);
  Tap("InstallBtn");
  // The video runs to its end a second time, yet the reward and the Complete event must stay at
  // one.
  Tap("RestartBtn");
  AwaitNode("VideoContainer");
  AwaitNode("RestartBtn");
  CloseAfterCountdown();
  ExpectGameGoesOn();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Events("ad:Rewarded;state:Complete"), 1);
  EXPECT_EQ(Events("ad:Rewarded;state:Restart"), 1);
  EXPECT_EQ(journal.Count("url", "daxo_Own_R_"), 1);
}

TEST_F(HouseAdsTest, ASkippedVideoShowsItsEndCardForASecond) {
  LaunchAndShow(AdType::Interstitial);
  CloseAfterCountdown();
  // Closing the video leads to the end card, which has a countdown of its own. The tap below falls
  // into it and must neither close the card nor open the store.
  EXPECT_EQ(Count(), "1");
  Tap("CloseBtn");
  EXPECT_EQ(journal.Count("url"), 0);
  CloseAfterCountdown();
  ExpectGameGoesOn();
}

TEST_F(HouseAdsTest, AVideoThatBreaksOffOpensOnceAndEarnsNothing) {
  const std::string video = Medium("long_silent.mp4");
  // The first third of the file is enough for the video to open but not to reach its end.
  ServeVideo({video.substr(0, video.size() / 3)});
  LaunchAndShow(AdType::Rewarded);
  Await(
      "the end card", [this] { return !FindActive("VideoContainer"); }, 8);
  CloseAfterCountdown();
  ExpectGameGoesOn();
  EXPECT_EQ(Events("ad:Rewarded;state:Shown"), 1);
  EXPECT_EQ(rewards, 0);
  // Closing still has to answer the caller, with the refusal in place of the reward.
  EXPECT_EQ(refusals, 1);
}

// "+0" and no suffix both name the default creative, so the two ads keep their videos in one file.
TEST_F(HouseAdsTest, AVideoMissingForOneAdStaysForAnotherThatSharesItsFile) {
  ServeRules(Json::Object({{"inter_alias", "org.other.app"},
                           {"inter_suffix", "+0"},
                           {"reward_alias", "org.other.app"},
                           {"reward_suffix", ""}}));
  const std::string files = "/DaxoData/HomeVideoAd/org.other.app";
  server.Answer(files + "+0.mp4", {Medium("long_silent.mp4")});
  server.Answer(files + "+0.jpg", {Medium("picture.jpg")});
  // Held back until Release, so the interstitial is loaded from the shared file before the
  // rewarded ad learns that its own video is missing.
  server.Answer(files + ".mp4", {"", 404, LoopbackServer::Delivery::Held});
  LaunchAndLoad(AdType::Interstitial);
  server.Release();
  Await("the rewarded ad's refusal", [] { return !Unit(AdType::Rewarded)->GetError().empty(); });
  ASSERT_TRUE(AdsManager::ShowInterstitial(true));
  AwaitNode("MuteVideo");
  // The video container shows that the file is still there, since the ad would otherwise have to
  // do without its video. The journal adds that it was fetched once.
  EXPECT_TRUE(FindActive("VideoContainer"));
  EXPECT_EQ(journal.Count("http", files + "+0.mp4"), 1);
}

// The interstitial stores "day+0" as "day"; a day later the rewarded ad "day" finds that file and two newer apps are
// ready. The rewarded ad is watched twice, by name and then through the endless entry, and the second close trims the
// folder while the interstitial waits with the same file.
TEST_F(HouseAdsTest, TrimmingAfterOneAdLeavesTheVideoOfAnotherThatSharesItsFile) {
  const std::string day = "/DaxoData/HomeVideoAd/day";
  server.Answer(day + "+0.mp4", {Medium("short.mp4")});
  server.Answer(day + "+0.jpg", {Medium("picture.jpg")});
  server.Answer("/DaxoData/HomeVideoAd/com.zorbu.crab.mp4", {Medium("short.mp4")});
  const Json dayAds =
      Json::Object({{"inter_alias", "day"}, {"inter_suffix", "+0"}, {"reward_alias", "day"}, {"reward_suffix", ""}});
  ServeRules(dayAds);
  LaunchAndLoad(AdType::Interstitial);
  // A day for the file to be found, then hours each for the ads' rules to be asked again.
  PassDays(1);
  // The first round brings in the two newer apps and the second returns to the day ads, whose file
  // is by then the oldest.
  for (const Json& rules :
       {Json::Object({{"inter_alias", "com.zorbu.fish"}, {"reward_alias", "com.zorbu.crab"}}), dayAds}) {
    ServeRules(rules);
    // Two hours, written as a part of a day.
    PassDays(2.0 / 24);
    Relaunch();
    LaunchAndLoad(AdType::Interstitial);
  }
  for (int show = 0; show < 2; ++show) {
    Await("a loaded rewarded ad", [] { return AdsManager::IsRewardedReady(); });
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd([this] { ++rewards; }, [this] { ++refusals; }, true));
    AwaitNode("RestartBtn");
    CloseAfterCountdown();
    ExpectGameGoesOn();
  }
  // Proves that one of the two showings came through the endless entry with the shared file,
  // without which the trimming would not be put to the test.
  ASSERT_EQ(journal.Count("analytics", "model:Endless;ad:Rewarded;state:Shown;content:day+0"), 1);
  ASSERT_TRUE(AdsManager::ShowInterstitial(true));
  AwaitNode("MuteVideo");
  EXPECT_TRUE(FindActive("VideoContainer"));
  // A single download over the whole test means that the file was kept, not removed and fetched
  // again.
  EXPECT_EQ(journal.Count("http", day + "+0.mp4"), 1);
}

TEST_F(HouseAdsTest, AWeakDeviceFallsBackToThePicture) {
  SetDevice("memory_mb", 512);
  LaunchAndShow(AdType::Interstitial);
  // A picture counts down from 1 where the long video starts at 5.
  EXPECT_EQ(Count(), "1");
  CloseAfterCountdown();
  ExpectGameGoesOn();
  // The video must not even be asked for. The rewarded ad has no picture to fall back on, so it
  // stays unready.
  EXPECT_EQ(journal.Count("http", ".mp4"), 0);
  EXPECT_FALSE(AdsManager::IsRewardedReady());
}

TEST_F(HouseAdsTest, DisposingAnAdOnScreenClosesIt) {
  LaunchAndShow(AdType::Interstitial);
  int closes = 0;
  AdsManager::OnInterstitialClosed() += [&closes] { ++closes; };
  // The cast is to a reference, so a unit of another type would throw here. Disposing from outside
  // has to restore the game and report the closing once.
  dynamic_cast<Daxo::ADS::Mediation::AdAgent&>(*Unit(AdType::Interstitial)).Dispose();
  ExpectGameGoesOn();
  EXPECT_EQ(closes, 1);
}

TEST_F(HouseAdsTest, TheBannerShowsOnTheRoadForItsTurnAndItsPictureReadiesNoVideoAd) {
  // With the video held back the picture can still arrive, which is enough for the banner but must
  // not make the interstitial ready.
  ServeVideo({"", 200, LoopbackServer::Delivery::Held});
  Launch();
  Await("a loaded banner", [] { return Unit(AdType::Small) && Unit(AdType::Small)->IsReady(); });
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
  server.Release();
  // The video may load from here on, and an interstitial on the way to the road would cover the
  // banner.
  AdsManager::DisableAdTypes(AdsManager::AdTypeFlags::Interstitial);
  Open(Screen::Road);
  AwaitNode("BannerView");
  Wait(1);
  EXPECT_EQ(ScreenRectOf(Get("BannerView"))->Size(), AdsManager::GetAdSize().ConvertToPixels());
  Tap("BannerView");
  EXPECT_EQ(journal.Count("url", "daxo_Own_B_+0"), 1);
  EXPECT_EQ(Events("ad:Banner;state:Shown;content:com.zorbu.fish+0"), 1);
  // The handle turns false once its node is gone. The view is still there 29 seconds after it
  // appeared and gone by 31.
  const Ref<Node> view = Get("BannerView");
  Wait(28);
  EXPECT_TRUE(view);
  Wait(2);
  EXPECT_FALSE(view);
  EXPECT_EQ(Unit(AdType::Small)->GetError(), "No Fill Already been shown");
}

TEST_F(HouseAdsTest, ContentThatCannotBeHadIsReported) {
  ServeVideo({"", 500});
  // This answer has no image, so the banner fails over its icon, while the interstitial fails over
  // the video's server error.
  server.Serve(PromoServer::Script::HomeAds, {R"({"title": "No icon"})"});
  Launch();
  // The unit is null until the rules arrive, so the condition tests it before reading the error.
  Await("the banner's failure",
        [] { return Unit(AdType::Small) && Unit(AdType::Small)->GetError().starts_with("No Fill Banner Icon"); });
  EXPECT_EQ(Unit(AdType::Interstitial)->GetError(), "Network error Content load 2");
}

}  // namespace
