/*
 * Reaches the hidden diagnostics window through corner taps and a code, then checks its ad lists,
 * banner controls, time scale and push test, along with a separate test panel. The constructor
 * sets the code and the ad rules but does not launch, so a test can still change them first.
 * OpenWindow runs the whole way in. Controls are mostly found by the text they show, and since ads
 * load over time, AwaitText waits for a text before it is used.
 */
#include "ads/ads_manager.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/rules/ads_settings.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/render/display.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/visuals/label.h"
#include "play/whole_game_test.h"

namespace {

using Daxo::AdsManager;
using Daxo::ADS::AdPosition;
namespace AdsSettings = Daxo::ADS::AdsSettings;

class Diagnostics : public WholeGameTest {
 protected:
  Diagnostics() {
    SetDeployment("hidden_window_code", "4071");
    // The number lists point into the providers by position. Interstitial therefore has three
    // rows, numbered from 1 on screen, while Banner and Rewarded have the first provider alone.
    const std::pair<const char*, const char*> rules[] = {
        {"providers", R"([{"net": "Dummy", "label": "A", "settings": "{}"},
                          {"net": "Dummy", "label": "B", "settings": "", "lvl": 1},
                          {"net": "Nobody", "settings": ""}])"},
        {"Banner", "[0]"},
        {"Interstitial", "[0, 1, 2]"},
        {"Rewarded", "[0]"}};
    for (const auto& [key, value] : rules) SetSetting("AdsSettingsAndroid", key, Json::Parse(value));
  }

  // Matches the raw text, markup included, so a fragment may hold colour tags. Gives the first
  // running label that contains it, or null when there is none.
  static Node* Showing(std::string_view fragment) {
    for (ui::Label* label : Stage::ActiveScene().AllBelow<ui::Label>()) {
      if (label->IsRunning() && label->text.find(fragment) != std::string::npos) return &label->GetNode();
    }
    return nullptr;
  }

  void AwaitText(std::string_view fragment) {
    Await(
        fragment, [&] { return Showing(fragment) != nullptr; }, 300);
  }

  void TapText(std::string_view fragment) {
    AwaitText(fragment);
    Tap(PixelOf(*Showing(fragment)));
    Step(3);
  }

  void TapCorner(int times) {
    // The taps follow each other without a pause, since a long gap makes the count start again.
    for (int i = 0; i < times; ++i) Tap("TestersCorner");
    Wait(0.7);
  }

  void EnterCode(std::string_view code) {
    Tap("InputField");
    // Four backspaces clear what an earlier try of up to four digits left in the field.
    for (int i = 0; i < 4; ++i) Press(Key::Backspace);
    // Digit keys share their character codes, which is what the cast relies on. An empty code
    // presses no digit and goes straight to Enter.
    for (const char digit : code) Press(static_cast<Key>(digit));
    TapText("Enter");
    Wait(0.7);
  }

  void OpenWindow() {
    Launch();
    TapCorner(8);
    EnterCode("4071");
  }
};

TEST_F(Diagnostics, WithoutACodeTheMenuHasNoWayIn) {
  // Replaces the constructor's code before the launch, so the menu comes up without the corner.
  SetDeployment("hidden_window_code", "");
  Launch();
  EXPECT_EQ(FindActive("TestersCorner"), nullptr);
}

TEST_F(Diagnostics, TakesEightQuickTapsAndTheRightCodeAndClosesIntoAPlayableGame) {
  Launch();
  TapCorner(7);
  Wait(8);
  // Fourteen taps in all, but the eight seconds between the sevens start the count again. One more
  // soon after makes eight, and the menu gives way.
  TapCorner(7);
  EXPECT_EQ(Stage::ActiveScene().name, "MainMenu");
  TapCorner(1);
  EXPECT_FALSE(GameManager::Instance);

  // Both wrong codes must leave the access screen open, since Cancel is still there to be tapped
  // afterwards.
  for (const char* wrong : {"", "4070"}) EnterCode(wrong);
  TapText("Cancel");
  AwaitScreen(Screen::Menu);

  TapCorner(8);
  EnterCode("4071");
  EXPECT_TRUE(Showing("com.zorbu.garage: <b>1.0.0</b>"));
  TapText("Close");
  AwaitScreen(Screen::Menu);
  Tap("PlayCarWash");
  AwaitScreen(Screen::CarWash);
  // The code must not turn up in the debug or analytics journal.
  EXPECT_EQ(journal.Count("debug", "4071") + journal.Count("analytics", "4071"), 0);
}

TEST_F(Diagnostics, CancelAndTheBackKeyLeaveTheAccessScreenWithoutAnInterstitialRightAfter) {
  Launch();
  const std::function<void()> ways[] = {[this] { TapText("Cancel"); }, [this] { Back(); }};
  for (const auto& leave : ways) {
    // Marks the delay as over, so an interstitial would be due. Leaving has to start the delay
    // anew, which the check below reads.
    AdsManager::SetInterDelayDone();
    TapCorner(8);
    leave();
    AwaitScreen(Screen::Menu);
    EXPECT_FALSE(AdsManager::IsInterDelayPassed());
  }
}

TEST_F(Diagnostics, ListRowsShowAndTakeTapsOnlyAboveTheLeftAndRightBar) {
  OpenWindow();
  Tap(PixelOf(*Get("RectView/Lists").Children().back()));
  TapText("Prepare All");
  AwaitText("2. Dummy_B</color> lvl1(");
  const Vec2 gap = PixelOf(Get("RectView/Lists"));
  const Picture screen = Display::Screenshot();
  // Tap points count y from the bottom and picture rows from the top, so y is turned over: 100 in
  // a picture 720 high is row 620. A dark pixel means that no row is drawn there.
  EXPECT_LT(screen.PixelAt(static_cast<int>(gap.x), screen.PixelHeight() - static_cast<int>(gap.y)).r, 0.5f);
  // A row hidden under this spot would take the tap and turn to skipped.
  Tap(gap);
  Wait(1);
  EXPECT_FALSE(Showing(":Skiped"));
}

TEST_F(Diagnostics, ListsLiveStatusesAndTriesAds) {
  OpenWindow();
  AwaitText("Small Ad");
  Tap(PixelOf(*Get("RectView/Lists").Children().back()));
  EXPECT_TRUE(Showing("Interstitial Ad"));
  TapText("Prepare All");
  AwaitText("<color=#008000ff>1. Dummy_A</color>(");
  AwaitText("2. Dummy_B</color> lvl1");
  EXPECT_TRUE(Showing("<color=#646464ff>3. Nobody</color>:"));

  TapText("1. Dummy_A");
  AwaitText("1. Dummy_A</color>:Skiped");
  TapText("1. Dummy_A");

  Await("a rewarded ad", &AdsManager::IsRewardedReady, 300);
  Tap(PixelOf(*Get("Controls/Vertical").Children()[2]->Children()[1]));
  Step(3);
  // While the ad is up the window's own labels must not show. The tap below ends the ad, and its
  // result then appears in the window.
  EXPECT_FALSE(Showing("Close"));
  Tap(Vec2{640, 600});
  AwaitText("Last Rewarded: Success");
}

TEST_F(Diagnostics, FollowsRulesWhoseListsChangeLength) {
  OpenWindow();
  AwaitText("Small Ad");
  // Works on a copy so that the rules in use stay unchanged until the new ones are handed over.
  // The banner list grows from one row to three while the window is open.
  auto rules = std::make_shared<Daxo::ADS::Core::AdsSettingsData>(*AdsSettings::settings());
  rules->Banner = {0, 1, 2};
  Daxo::ADS::Core::MediationManager::CreateOrUpdateProviders(rules);
  AwaitText("3. Nobody");
}

TEST_F(Diagnostics, MovesTheBannerSetsTheTimeScaleAndSchedulesAPush) {
  OpenWindow();
  TapText("Ad Right");
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Bottom_Right);
  TapText("Ad Bot|Top");
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Top_Right);

  TapText("Time Helper");
  Drag(Vec2{200, 400}, Vec2{400, 400});
  EXPECT_EQ(Clock::Scale(), 3);

  TapText("Test Push");
  EXPECT_EQ(journal.Count("plugin", "NotificationPushAds"), 1);
  // Trying the push also asks the game to quit.
  EXPECT_TRUE(App::IsQuitRequested());
}

TEST_F(Diagnostics, WithoutABannerLifecycleTheBannerControlsOnlySaySo) {
  Launch();
  AdsSettings::SetNativeDebug(true);
  AdsManager::SetSmallBannerLifecycle(nullptr);
  TapCorner(8);
  EnterCode("4071");
  for (const char* control : {"Small Banner", "Ad Left", "Ad Bot|Top"}) TapText(control);
  // One message for each of the three controls, and no banner place may be created by them.
  EXPECT_EQ(journal.Count("debug", "Small Banner Lifecycle not found"), 3);
  EXPECT_EQ(Stage::ActiveScene().Find("BannerPlace"), nullptr);
  TapText("Close");
  AwaitScreen(Screen::Menu);
}

TEST_F(Diagnostics, TheTestPanelShowsOneNetworkDirectly) {
  Launch();
  Daxo::SceneManagement::SceneLoaderBase::SwitchToScene("NewAdsDemo");
  AwaitText("Dummy | Interstitial");
  // The panel switches this mode on while it is open, and going back to the main menu has to
  // switch it off again, as the last check shows.
  EXPECT_TRUE(AdsSettings::forcePrepareAllNetworksMode());
  EXPECT_EQ(Get("Canvas/Panel").Children().size(), 4u);

  // The label and its button share a row, so the button is found through the label's parent.
  const auto& show = *Showing("Dummy | Interstitial")->Parent()->GetBelow<ui::Button>();
  Await(
      "a ready unit", [&] { return show.interactable; }, 300);
  Wait(1);
  EXPECT_TRUE(Showing("Idle | Works correctly"));
  EXPECT_FALSE(Showing("Nobody | Interstitial")->Parent()->GetBelow<ui::Button>()->interactable);
  Tap(PixelOf(show.GetNode()));
  Step(3);
  EXPECT_THAT(AdsManager::GetInfoLastActiveAd(Daxo::ADS::AdType::Interstitial), testing::HasSubstr("Dummy"));
  // Closes the ad before the scene below it is replaced.
  Tap(Vec2{640, 360});

  Stage::Load("MainMenu");
  Step(2);
  EXPECT_FALSE(AdsSettings::forcePrepareAllNetworksMode());
}

}  // namespace
