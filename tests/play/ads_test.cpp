/*
 * Plays the game under different ad setups and checks what they do to the clock, the sound, the
 * screens and the journal. Tests that want ads call Serve before Launch, so that the settings are
 * there when the game starts. The banner test also registers scripted networks beforehand and
 * reads back the calls they received.
 */
#include "ads/ads_manager.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "ads/rules/ads_settings.h"
#include "ads/scripted_networks.h"
#include "game/glue/scene_loader.h"
#include "platform/scene/clock.h"
#include "platform/sound/sound_listener.h"
#include "play/play_test.h"

namespace {

using Daxo::AdsManager;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsInTheGame : public PlayTest {
 protected:
  void Serve(const char* network, const char* list) {
    // Doubled braces come out of fmt as single ones, so only the two lone pairs are filled in.
    SetResource("AdsSettingsAndroid.json",
                fmt::format(R"({{"providers": [{{"net": "{}", "settings": ""}}], "{}": [0]}})", network, list));
  }
};

TEST_F(AdsInTheGame, AsShippedThereIsNoAdAndNoRequest) {
  Launch();
  Wait(40);
  Open(Screen::Road);
  EXPECT_FALSE(AdsManager::IsAdReady(Daxo::ADS::AdType::Small));
  EXPECT_EQ(journal.Count("analytics", "Daxo_AdEvent"), 0);
  EXPECT_EQ(journal.Count("http"), 0);
}

TEST_F(AdsInTheGame, AnInterstitialStopsTimeAndSoundBetweenTwoScreens) {
  Serve("Dummy", "Interstitial");
  Launch();
  Wait(30);
  GameManager::Instance->LayoutTransition(Screen::Garage);
  Await("the ad", &AdsManager::IsDisplayedInterstitial);
  const float time = Clock::Now();
  Wait(20);
  // Exact equality is meant: 20 seconds of waiting must not move the game's clock at all.
  EXPECT_EQ(Clock::Now(), time);
  EXPECT_TRUE(SoundListener::IsPaused());
  EXPECT_TRUE(GameManager::Instance->gLoading);

  // The switch to the garage is still pending under the ad and completes only after this tap.
  Tap(Vec2{640, 360});
  AwaitScreen(Screen::Garage);
  EXPECT_GT(Clock::Now(), time);
  EXPECT_FALSE(SoundListener::IsPaused());
  // Too soon for another.
  Open(Screen::Menu);
  EXPECT_EQ(journal.Count("analytics", "action:Shown"), 1);
}

TEST_F(AdsInTheGame, TheBannerShowsOnTheRoadAndNotOnTheMenu) {
  ScriptedNetworks net;
  net.Register();
  // The comma expression reports the unit as loaded from within the request, then returns an empty
  // reply.
  net.on["request A"] = [&] { return net.units["A"]->OnAdLoaded(), ""; };
  Serve("A", "Banner");
  Launch();
  Wait(6);
  EXPECT_THAT(net.Take("show"), IsEmpty());

  Open(Screen::Road);
  Wait(1);
  EXPECT_THAT(net.Take("show"), ElementsAre("show A"));
  EXPECT_EQ(AdsManager::GetAdPos(), Daxo::ADS::AdPosition::Top_Right);
  Open(Screen::Menu);
  Wait(6);
  // Taken without a filter, so a renewed show on the menu would fail here too.
  EXPECT_THAT(net.Take(), ElementsAre("hide A"));
}

TEST_F(AdsInTheGame, WithoutABannerLifecycleTheScreensStillSwitch) {
  Launch();
  Daxo::ADS::AdsSettings::SetNativeDebug(true);
  AdsManager::SetSmallBannerLifecycle(nullptr);
  Daxo::SceneLoader::OverrideBannerSettings(true);
  Open(Screen::Road);
  Open(Screen::Menu);
  // One message for each of the two switches.
  EXPECT_EQ(journal.Count("debug", "Small Banner Lifecycle not found"), 2);
}

}  // namespace
