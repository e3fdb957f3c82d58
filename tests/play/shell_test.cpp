/*
 * Drives the launched game through its screens with requests, keys, taps and drags, then checks
 * the shell's state, the list of screens shown and the journal's errors. LayoutTransition only
 * starts a switch, so a test either checks at once that it was refused or waits with AwaitScreen,
 * Open or ExpectQuietMenu before it looks at the outcome. The pause tests hang a panel on the menu
 * and judge it by the clock's scale.
 */
#include "app/launch.h"
#include "framework/core/pause/pause_manager.h"
#include "game/shell/progress/rate_me_counters.h"
#include "game/shell/screens/fade_screen.h"
#include "game/shell/screens/simple_screens.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"
#include "play/play_test.h"
#include "scenes/common/buttons.h"

using Daxo::ADS::AdPosition;
using testing::ElementsAre;
namespace RateMe = RateMePlugin::RateMeModule;

class ShellTest : public PlayTest {
 protected:
  void SetUp() override { Launch(); }

  // Reads Instance anew at each call, so it needs a live manager; a test that relaunches checks
  // Instance first.
  GameManager& Shell() { return *GameManager::Instance; }
};

TEST_F(ShellTest, RefusedSwitchesChangeNothing) {
  Shell().LayoutTransition(Screen::None);
  Shell().LayoutTransition(Screen::Maps);
  EXPECT_FALSE(Shell().gLoading);
  EXPECT_EQ(Shell().gSceneName, Screen::Menu);

  Shell().LayoutTransition(Screen::Forest);
  // The switch to Forest is still running here, so this request and the back key both fall into it
  // and must not add a screen.
  Shell().LayoutTransition(Screen::Splash);
  Back();
  AwaitScreen(Screen::Forest);
  EXPECT_THAT(ScreensShown(), ElementsAre("Menu", "Forest"));
  EXPECT_EQ(journal.Errors().size(), 3u);
  journal.Take();
}

TEST_F(ShellTest, TheBackKeyDuringAScreensOwnFadeStillLeaves) {
  Open(Screen::Forest);
  Get("Forest").Add<FadeScreen>().Fade_Screen("closeUp");
  // Long enough for the screen's own fade to be under way when the key comes, though the shell
  // itself is not switching.
  Wait(0.2);
  Back();
  ExpectQuietMenu(4);
}

TEST_F(ShellTest, LeavingAScreenCancelsItsDelays) {
  Open(Screen::ChoiceApparatus);
  // The delay hangs on a node of the screen being left. Had it outlived that node, it would open
  // Forest after 3, within the 5 for which the menu is watched.
  Tweens::RealDelay(Get("ChoiceApparatus/Backdrop"), 3, [this] { Shell().LayoutTransition(Screen::Forest); });
  Tap("HomeButton");
  ExpectQuietMenu(5);
}

TEST_F(ShellTest, TheLaunchIsTooQuickToShowTheLoadingWheel) {
  Relaunch();
  LaunchGame();
  bool shown = false;
  // The condition also samples the wheel each time it is asked, and |= keeps a single sighting.
  // Instance is tested before Shell() dereferences it.
  Await("the menu", [&] {
    const Node* wheel = Stage::Find("LoadingWheel");
    shown |= wheel && wheel->IsActive();
    return GameManager::Instance && Shell().gSceneName == Screen::Menu && !Shell().gLoading;
  });
  EXPECT_FALSE(shown);
}

TEST_F(ShellTest, TheSplashGoesOnToTheMenu) {
  Open(Screen::Splash);
  EXPECT_FALSE(GameManager::VisibleInter(Screen::Splash));
  EXPECT_TRUE(GameManager::VisibleInter(Screen::Menu));
  AwaitScreen(Screen::Menu, 3);
}

TEST_F(ShellTest, LeavingTheFireAsksForARatingUntilTheAnswersSayNo) {
  Open(Screen::Fire);
  // Going from Fire to Fire passes without the question; the next leaving meets it, and HideRateMe
  // then goes on to the Forest that was asked for.
  Open(Screen::Fire);
  Shell().LayoutTransition(Screen::Forest);
  AwaitScreen(Screen::RateMeScene);
  Shell().HideRateMe();
  AwaitScreen(Screen::Forest);

  RateMe::CountAnswer(RateMe::Answer::Positive);
  Open(Screen::Fire);
  Open(Screen::Menu);
  EXPECT_THAT(ScreensShown(), ElementsAre("Menu", "Fire", "Fire", "RateMeScene", "Forest", "Fire", "Menu"));
}

TEST_F(ShellTest, AnswersForTheBannerByScreen) {
  // A position is expected even where the banner is hidden, as for Garage and Menu.
  const std::tuple<Screen, bool, AdPosition> cases[] = {{Screen::Road, true, AdPosition::Top_Right},
                                                        {Screen::Garage, false, AdPosition::Top_Right},
                                                        {Screen::Forest, true, AdPosition::Bottom_Left},
                                                        {Screen::Menu, false, AdPosition::Bottom_Left}};
  for (const auto& [screen, visible, position] : cases) {
    Open(screen);
    EXPECT_EQ(Shell().IsBannerVisibleForCurrent(), visible);
    EXPECT_EQ(Shell().GetBannerPositionForTarget(), position);
  }
}

TEST_F(ShellTest, AButtonActsOnlyWhenReleasedOnIt) {
  Drag("Play", "ZorbuMum");
  EXPECT_FALSE(Shell().gLoading);
  EXPECT_FALSE(Get("Play").Get<ButtonController>()->LooksPressed());
  Drag("ZorbuMum", "Play");
  EXPECT_FALSE(Shell().gLoading);
}

TEST_F(ShellTest, AButtonHeldThroughASwitchWorksAfterwards) {
  Open(Screen::Forest);
  Down(PixelOf(Get("HomeButton")));
  Back();
  AwaitScreen(Screen::Menu);
  // The release comes when the pressed button's screen is already gone, so the button must not
  // come back looking pressed or deaf to taps.
  Up();

  Open(Screen::Forest);
  EXPECT_FALSE(Get("HomeButton").Get<ButtonController>()->LooksPressed());
  Tap("HomeButton");
  AwaitScreen(Screen::Menu, 3);
}

class PausePanelTest : public ShellTest {
 protected:
  void SetUp() override {
    Launch();
    Get("Menu").Spawn("Pause", [this](Node& node) { panel = AddPausePanel(node); });
  }

  Ref<PauseModule> panel;
};

TEST_F(PausePanelTest, StopsTimeOnceDownAndKeepsTapsFromTheScreen) {
  panel->On();
  EXPECT_EQ(Clock::Scale(), 1);
  Wait(0.5);
  EXPECT_EQ(Clock::Scale(), 0);
  Tap("Play");
  EXPECT_FALSE(Shell().gLoading);

  panel->Init();
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_FALSE(FindActive("PausePanel/EscButton"));
}

TEST_F(PausePanelTest, ADropThatIsCutShortNeverStopsTime) {
  // On needs less than 0.5 to stop time, so 0.2 falls into the drop. Both ways of cutting it short
  // must bring the panel back to y = 8.
  for (const auto cut : {&PauseModule::Off, &PauseModule::Init}) {
    panel->On();
    Wait(0.2);
    (*panel.*cut)();
    Wait(1);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(panel->GetNode().Position().y, 8);
  }
}

TEST_F(PausePanelTest, TimeStaysStoppedAfterTheBackgroundOrAnAd) {
  panel->On();
  Wait(0.5);
  const float stoppedAt = Clock::Now();
  Suspend();
  Resume();
  Daxo::PauseManager::AdShown();
  Daxo::PauseManager::AdClosed();
  // Wait still ends although the clock stands, so an equal Now() proves that neither return set
  // time going.
  Wait(1);
  EXPECT_EQ(Clock::Now(), stoppedAt);

  panel->Off();
  Suspend();
  Resume();
  EXPECT_EQ(Clock::Scale(), 1);
}
