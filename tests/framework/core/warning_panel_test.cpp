/*
 * Drives the warning panel through taps and waits: stacking, countdown, the network question and
 * behaviour without its template, along with the values BufferManager carries between scenes. The
 * fixture boots the app before each of its tests and demands an error-free journal afterwards.
 * Panels open and close over several frames, so the short waits between steps are part of the
 * sequence.
 */
#include "framework/core/dialogs/warning_panel.h"

#include "framework/core/network/network_reachability_handler.h"
#include "framework/core/panel_test.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/utility/buffer_manager.h"
#include "platform/device/device.h"
#include "platform/scene/frame.h"

namespace {

using Daxo::WarningPanel;

class WarningPanelTest : public PanelTest {
 protected:
  void SetUp() override { Boot(); }
  void TearDown() override { EXPECT_THAT(journal.Errors(), testing::IsEmpty()); }

  // Runs the wait as a coroutine on a new component of the active scene. While the handle reports
  // it as running, the download is being held back.
  static RoutineHandle WaitForNetwork() {
    return Stage::ActiveScene().Add<Component>().Run(Daxo::NetworkReachabilityHandler::WaitAllowLoading());
  }
};

TEST_F(WarningPanelTest, StackedPanelsTakeTurnsWhileTimeStands) {
  // Paused for the whole test, so the panels' changes and the progress indicator must work without
  // game time.
  Daxo::PauseManager::SetPause(true);
  int accepted = 0;
  WarningPanel& first = WarningPanel::Show("first", false).OnFadeClick(nullptr, true).SetEndlessProgress();
  WarningPanel::Show("second", true).OnAccept([&] { ++accepted; }).SetImage(Picture::Named("common/star"));
  EXPECT_FALSE(first.GetNode().IsShown());

  // The image of the second panel acts as its accept button. The first panel returns only after
  // the wait, so for a moment nothing is shown.
  TapOn("Picture");
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(WarningPanel::IsShown());
  Wait(0.6);
  // With a panel already up, this call hands back that panel with its message unchanged instead of
  // stacking another.
  EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), &first);
  EXPECT_EQ(TextOf("Message"), "first");
  const float fill = first.process_indicator->fill.amount;

  // A tap on the message must not close the panel, while the frames it takes move the endless
  // indicator on.
  TapOn("Message");
  EXPECT_NE(first.process_indicator->fill.amount, fill);
  EXPECT_TRUE(WarningPanel::IsShown());
  TapBackdrop();
  Wait(0.6);
  EXPECT_EQ(Stage::Find("WarningPanel"), nullptr);
}

TEST_F(WarningPanelTest, TheCountdownClosesItUnlessItMeansNever) {
  // Sixty frames and one more second are enough for 0 and 1 but not for 5. Small negative delays
  // such as -9.99 still close the panel, whereas -15 leaves it open for good.
  const std::pair<float, bool> cases[] = {{0, true}, {1, true}, {-5, true}, {-9.99f, true}, {5, false}, {-15, false}};
  for (const auto& [delay, closes] : cases) {
    WarningPanel::Show("wait", true).HideMessage(delay);
    Frame::Run(60);
    Wait(1);
    EXPECT_EQ(WarningPanel::IsShown(), !closes) << delay;
    // Clears away a panel that stayed open, so the next case starts without one.
    WarningPanel::Hide();
    Wait(0.6);
  }
}

TEST_F(WarningPanelTest, OnAMobileNetworkADownloadWaitsForLeaveOrWifi) {
  Device::Facts().reachability = Reachability::Mobile;
  const RoutineHandle kept = WaitForNetwork();
  // Accepted without the toggle, so mobile data stays barred and the wait lasts until Wifi
  // appears.
  TapOn("Accept");
  Wait(5);
  EXPECT_TRUE(kept.IsRunning());
  Device::Facts().reachability = Reachability::Wifi;
  Step();
  EXPECT_FALSE(kept.IsRunning());

  Device::Facts().reachability = Reachability::Mobile;
  const RoutineHandle allowed = WaitForNetwork();
  TapOn("Toggle");
  TapOn("Accept");
  Step();
  EXPECT_FALSE(allowed.IsRunning());
  // The leave given through the toggle is remembered: this third wait ends at once, and just two
  // questions are logged below.
  EXPECT_FALSE(WaitForNetwork().IsRunning());
  EXPECT_EQ(journal.Count("analytics", "DownloadFromServer"), 2);
  EXPECT_EQ(journal.Count("analytics", "Continue:WIFI"), 1);
}

TEST_F(WarningPanelTest, WithoutANetworkOnlyATransitionShowsTheWait) {
  Device::Facts().reachability = Reachability::None;
  const RoutineHandle quiet = WaitForNetwork();
  EXPECT_FALSE(WarningPanel::IsShown());
  // The same wait stays silent outside a transition and shows its message during one.
  Loader::SimulateTransition([] {}, nullptr);
  WaitForNetwork();
  Wait(0.3);
  EXPECT_EQ(TextOf("Message"), "Waiting for network connection");

  Device::Facts().reachability = Reachability::Wifi;
  Step();
  EXPECT_FALSE(quiet.IsRunning());
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, BufferedValuesCrossScenesAndKeepTheirType) {
  using Daxo::BufferManager;
  BufferManager::SetVar("coins", 7);
  GoTo("A");
  EXPECT_EQ(BufferManager::GetVar<int>("coins"), 7);
  // Asking for another type than the stored int yields the default, not a converted value.
  EXPECT_EQ(BufferManager::GetVar<std::string>("coins", "none"), "none");
  BufferManager::RemoveVar("coins");
  EXPECT_EQ(BufferManager::GetVar("coins", -1), -1);
}

TEST(WarningPanelWithoutTemplate, IgnoresSettersAndCloses) {
  // A plain Harness without Boot. The setters must still chain on what Show returns, with a single
  // error logged for the whole sequence.
  Harness harness;
  bool value = false;
  EXPECT_FALSE(
      WarningPanel::Show("text", true).SetToggle("box").SetProgress(1).OnAccept(nullptr).TryGetToggleValue(value));
  WarningPanel::Hide();
  harness.Step();
  EXPECT_EQ(harness.journal.Errors().size(), 1u);
  EXPECT_EQ(Stage::Find("WarningPanel"), nullptr);
}

}  // namespace
