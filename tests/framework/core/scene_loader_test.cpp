/*
 * Follows scene switches frame by frame: the cover closes, the scene or screen changes behind it,
 * and the cover opens again. Tests start a transition through Loader, advance frames with Step,
 * Wait or Settle, and compare the cover, active scene and order of callbacks. Closed-ad notices
 * come through AdsInterop and can release a transition that waits behind the cover. Other cases
 * cover refused requests, missing scenes, throwing callbacks and transitions that are ended early.
 */
#include "framework/basement/ads/ads_interop.h"
#include "framework/basement/views/service_fade.h"
#include "framework/core/bare_app.h"
#include "framework/core/pause/pause_manager.h"
#include "platform/scene/clock.h"

namespace {

using namespace Daxo;
using SceneManagement::TransitionMethod;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SceneLoaderTest = BareApp;

TEST_F(SceneLoaderTest, BootSwapsTheSceneOnlyBehindTheFullCover) {
  Start();
  std::vector<float> progress;
  Loader::OnLoadProgressChange() += [&](float share) { progress.push_back(share); };
  EXPECT_EQ(Scene(), "InitScene");
  EXPECT_TRUE(Loader::IsSceneActive("none"));
  Step();
  EXPECT_TRUE(Loader::IsLoadingLevel());
  EXPECT_EQ(Cover(), 0);

  // A frame lasts 1/60 second, so 15 frames make 0.25 of the 0.5 second fade: half covered.
  Step(15);
  EXPECT_NEAR(Cover(), 0.5f, 0.001f);
  ASSERT_TRUE(WaitUntil([] { return Scene() != "InitScene"; }, 0.5));
  // Scene names are compared without regard to case.
  EXPECT_TRUE(Loader::IsSceneActive("mainmenu"));
  EXPECT_EQ(Cover(), 1);
  // So quick a load shows no loading widgets.
  EXPECT_FALSE(Stage::Find("FadeScreen")->Children().front()->IsActive());

  Step();
  EXPECT_FALSE(Loader::IsLoadingLevel());
  EXPECT_FALSE(Stage::Find("FadeScreen")->Children().front()->IsActive());
  // The fade out needs 30 frames; one more allows for the frame in which it starts.
  Step(31);
  EXPECT_EQ(Cover(), 0);
  EXPECT_EQ(progress.front(), 0.01f);
  EXPECT_EQ(progress.back(), 1);
  EXPECT_EQ(Loader::GetPreviousSceneName(), "InitScene");
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

TEST_F(SceneLoaderTest, SimulatedSwitchTakesTheSameFramesRunningOrPaused) {
  Boot();
  // Both rounds use the same frame counts, so a fade that followed the paused game clock would
  // fail the second one.
  for (const bool paused : {false, true}) {
    PauseManager::SetPause(paused);
    std::vector<std::string> order;
    const Action obscured = [&] { order.push_back("obscured"); };
    Loader::OnScreenObscured() += obscured;
    const Action changed = [&] {
      // The callback must run when loading has ended but the cover is still closed; anything else
      // is recorded as a different word.
      order.push_back(Loader::IsLoadingLevel() || Cover() < 0.95f ? "wrongly" : "changed");
    };
    Loader::SimulateTransition(changed, [&] { order.push_back("ad"); });
    EXPECT_EQ(Cover(), 0);
    // One frame short of the 30 that the fade in takes, so nothing may have been called yet.
    Step(29);
    EXPECT_THAT(order, IsEmpty());
    Step(3);
    EXPECT_THAT(order, ElementsAre("obscured", "ad"));

    // Until an ad reports its closing, the cover stays shut, however long that takes.
    Wait(60);
    EXPECT_EQ(Cover(), 1);
    AdsInterop::RewardedClosed();
    // The second notice finds the transition already released and must not call the change again.
    AdsInterop::InterstitialClosed();
    EXPECT_THAT(order, ElementsAre("obscured", "ad", "changed"));
    Step(14);
    EXPECT_NEAR(Cover(), 0.5f, 0.001f);
    Step(17);
    EXPECT_EQ(Cover(), 0);
    // The handler refers to this round's list, so it has to go before the list does.
    Loader::OnScreenObscured() -= obscured;
  }
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(SceneLoaderTest, ChainedSettersHoldForTheWholeTransition) {
  Boot();
  bool obscured = false, changed = false;
  Loader::OnScreenObscured() += [&] { obscured = true; };
  // The setters are applied after the call returns but before the first frame, so even the fade in
  // can still be changed.
  Loader::SimulateTransition([&] { changed = true; }, nullptr)
      ->FadeInDuration(0)
      .FadeOutDuration(2)
      .AllowScreenObscuredEvent(false);
  Step();
  EXPECT_TRUE(changed);
  EXPECT_FALSE(obscured);
  // With the step above this makes 60 frames, one second of the two second fade out, hence half
  // covered.
  Step(59);
  EXPECT_NEAR(Cover(), 0.5f, 0.001f);
}

TEST_F(SceneLoaderTest, RefusedRequestsLeaveNoTrace) {
  Boot();
  EXPECT_FALSE(Loader::SwitchToScene(""));
  EXPECT_FALSE(Loader::SwitchToScene("None"));
  EXPECT_FALSE(Loader::SwitchViaEmpty(""));
  EXPECT_EQ(journal.Count("error", "Switch to Null scene is impossible!"), 3);

  const auto running = Loader::SwitchToScene("A");
  const Action never = [] { ADD_FAILURE() << "a refused transition ran"; };
  // A refused request returns the transition already running, not null, and B is not queued: the
  // run still ends in A.
  EXPECT_EQ(Loader::SwitchToScene("B"), running);
  EXPECT_EQ(Loader::SwitchViaEmpty("B"), running);
  EXPECT_EQ(Loader::SimulateTransition(never, never), running);
  EXPECT_EQ(journal.Count("error", "There is still a transition"), 3);
  Settle();
  EXPECT_EQ(Scene(), "A");
}

TEST_F(SceneLoaderTest, CallbackMayStartTheNextTransitionAndFail) {
  Boot();
  const Action changed = [] {
    // The new transition is started before the throw, so the error must be caught without
    // cancelling it.
    Loader::SwitchToScene("A");
    throw std::runtime_error("broken screen");
  };
  Loader::OnLoadProgressChange() += [](float share) {
    if (share == 1) throw std::runtime_error("broken widget");
  };
  Loader::SimulateTransition(changed, nullptr);
  Settle();
  EXPECT_EQ(Scene(), "A");
  EXPECT_THAT(journal.Errors(),
              ElementsAre(HasSubstr("OnScreenChanged Error:"), HasSubstr("OnLoadProgressChange Error:")));
}

TEST_F(SceneLoaderTest, NoFrameOfAnEarlyEndLeavesTheScreenCovered) {
  const std::map<std::string, Action> starts = {
      {"simulated", [] { Loader::SimulateTransition(nullptr, nullptr, 0.05f); }},
      {"normal", [] { Loader::SwitchToScene("A", TransitionMethod::Default, 0.05f); }},
      {"via empty", [] { Loader::SwitchViaEmpty("A")->FadeInDuration(0).FadeOutDuration(0.05f); }},
  };
  Boot();
  for (const auto& [kind, start] : starts) {
    // Runs go in pairs: run / 2 gives 0 to 7 frames before the end, with even runs ended by an ad
    // notice and odd ones by Complete. At 0.05 seconds, or three frames, a fade is thus cut
    // before, during and after its course.
    for (int run = 0; run < 16; ++run) {
      const bool byAd = run % 2 == 0;
      SCOPED_TRACE(kind + " " + std::to_string(run));
      // Starting from B makes arrival in A distinguishable from no switch at all.
      GoTo("B");
      start();
      Step(run / 2);
      if (byAd) AdsInterop::InterstitialClosed();
      // After several frames the transition may have finished by itself, leaving no handler to
      // complete.
      if (const auto transition = Loader::GetTransitionHandler(); transition && !byAd) transition->Complete();
      Wait(1);
      EXPECT_FALSE(Loader::IsLoadingLevel());
      EXPECT_EQ(Cover(), 0);
      EXPECT_FALSE(Stage::Find("FadeScreen")->Children().front()->IsShown());
      // The destination is checked only for runs ended by an ad; after Complete either scene is
      // accepted.
      EXPECT_TRUE(!byAd || Scene() == (kind == "simulated" ? "B" : "A")) << Scene();
    }
  }
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

TEST_F(SceneLoaderTest, EveryLoadEndsWhetherGradualOrNot) {
  for (const bool gradual : {true, false}) {
    Relaunch();
    SetProject("async_load", gradual);
    Boot();
    // Loaded beside the current scene, A is present but does not become the active one.
    Loader::SwitchToScene("A", TransitionMethod::Default, -1, Stage::Mode::Beside);
    Settle();
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(Stage::FindScene("A"));

    GoTo("B");
    GoTo("Nowhere");
    EXPECT_EQ(Scene(), "MainMenu");
    GoTo("B");
    Loader::SwitchViaEmpty("None");
    Settle();
    EXPECT_EQ(Scene(), "MainMenu");
  }
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

TEST_F(SceneLoaderTest, WithoutAnyLoadableSceneItLogsAndGoesToTheMainMenu) {
  SetProject("first_scene_name", "Nowhere");
  Boot();
  EXPECT_EQ(Scene(), "MainMenu");
  GoTo("A");
  // Elsewhere is missing, and so is the configured first scene that should replace it, so the main
  // menu is the last resort. The two errors come from this and from the boot.
  Loader::SwitchViaEmpty("Elsewhere");
  Settle();
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_EQ(journal.Count("error", "Nowhere"), 2);
}

TEST_F(SceneLoaderTest, ViaEmptyUnloadsTheOldSceneFirst) {
  Boot();
  std::vector<std::string> scenes;
  Stage::ActiveSceneChanged() += [&](const std::string&, const std::string& next) { scenes.push_back(next); };
  Loader::SwitchViaEmpty("A");
  Settle();
  EXPECT_THAT(scenes, ElementsAre("None", "A"));
  EXPECT_FALSE(Stage::FindScene("None"));
  // The empty scene in between is not remembered as the previous one.
  EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");
}

TEST_F(SceneLoaderTest, MethodNoneTellsTheReceiversWithoutFading) {
  struct Receiver final : IFadeCallbackReceiver {
    // The scene name in each notice shows that darkness is announced before the swap and
    // visibility after it.
    void OnScreenBeganToGetDark() override { told.push_back("dark in " + Scene()); }
    void OnScreenBecameFullyVisible() override { told.push_back("visible in " + Scene()); }
    std::vector<std::string> told;
  };
  Boot();
  Step();
  Receiver receiver;
  ServiceFade::AddReceiver(&receiver);
  Loader::SwitchToScene("A", TransitionMethod::None);
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_EQ(Cover(), 0);
  }
  EXPECT_THAT(receiver.told, ElementsAre("dark in MainMenu", "visible in A"));
}

TEST_F(SceneLoaderTest, HearsClosedAdsWithTheStartUpSwitchOff) {
  SetProject("static_awake_initialization", false);
  Start();
  Wait(2);
  EXPECT_EQ(Scene(), "InitScene");
  bool changed = false;
  // The ad callback reports the closing at once, so the loader must already be listening when it
  // calls it.
  Loader::SimulateTransition([&] { changed = true; }, &AdsInterop::InterstitialClosed);
  Settle();
  EXPECT_TRUE(changed);
}

TEST_F(SceneLoaderTest, GameTimeRunsAgainWhenTheScreenChangesAfterAnAd) {
  Boot();
  // No clock scale is -1, so this value would reveal that the callback never ran.
  float scaleSeen = -1;
  Loader::SimulateTransition([&] { scaleSeen = Clock::Scale(); }, &PauseManager::AdShown);
  Wait(1);
  AdsInterop::InterstitialClosed();
  EXPECT_EQ(scaleSeen, 1);
}

}  // namespace
