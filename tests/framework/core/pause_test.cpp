/*
 * Checks who may stop and restart game time: the user, ads and the background. The fixture records
 * each pause notice in order, so tests can compare both the clock scale and the exact sequence of
 * changes. Ads are opened and closed through AdsInterop, with a stub manager that agrees to
 * everything. The last two tests cover tweens during a pause and the key listener.
 */
#include "framework/basement/ads/ads_interop.h"
#include "framework/core/bare_app.h"
#include "framework/core/pause/key_listener.h"
#include "framework/core/pause/pause_manager.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"

namespace {

using namespace Daxo;
using testing::ElementsAre;

// It reports success without ever closing an ad, so the test decides when the closing notice
// arrives.
struct WillingAds final : ADS::Core::IAdsManager {
  bool ShowAd(ADS::AdType) override { return true; }
  bool HideAd(ADS::AdType) override { return true; }
  bool IsEnabled(ADS::AdType) override { return true; }
  void SetEnabled(ADS::AdType, bool) override {}
  void SetMutedAdSounds(bool) override {}
};

class PauseTest : public BareApp {
 protected:
  void SetUp() override {
    Boot();
    AdsInterop::SetManager(&ads);
    PauseManager::OnPause() += [this](bool paused) { told.push_back(paused); };
  }

  WillingAds ads;
  std::vector<bool> told;
};

TEST_F(PauseTest, AdsAndTheBackgroundPauseButTheAdOutlastsTheBackground) {
  Suspend();
  EXPECT_EQ(Clock::Scale(), 0);
  Resume();
  AdsInterop::ShowRewarded();
  // The ad already holds the pause, so this trip to the background sends no notice, and coming
  // back must not restart the clock.
  Suspend();
  Resume();
  EXPECT_EQ(Clock::Scale(), 0);
  AdsInterop::RewardedClosed();
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_THAT(told, ElementsAre(true, false, true, false));
}

TEST_F(PauseTest, OnlyTheUserEndsTheUsersPause) {
  PauseManager::SetPause(true);
  // Repeating the same state is silent, which is why the record holds one true.
  PauseManager::SetPause(true);
  AdsInterop::ShowInterstitialAd();
  AdsInterop::InterstitialClosed();
  Suspend();
  Resume();
  // A scale set from outside during the pause is brought back to 0 within two frames.
  Clock::SetScale(1);
  Step(2);
  EXPECT_EQ(Clock::Scale(), 0);

  PauseManager::TogglePause();
  Step(5);
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(PauseTest, TweensWaitWhileRealDelaysGoOn) {
  Node& node = Stage::ActiveScene().Child("Mover");
  bool delayRan = false;
  Tweens::Scale(node, 2, 1).Pause();
  Tweens::RealDelay(node, 1, [&] { delayRan = true; });
  PauseManager::SetPause(true);
  Wait(2);
  EXPECT_TRUE(delayRan);
  EXPECT_EQ(node.Scale().x, 1);
  PauseManager::SetPause(false);
  // Slightly more than the tween's one second, so it completes only if the pause took nothing from
  // its running time.
  Wait(1.1);
  EXPECT_EQ(node.Scale().x, 2);
}

TEST_F(PauseTest, KeyListenerReportsWatchedKeysOutsideTransitions) {
  std::vector<Key> keys;
  const Handler<Key> record = [&](Key key) { keys.push_back(key); };
  KeyListener::OnKeyPressed() += record;
  Loader::SwitchToScene("A");
  // This press falls into the transition and is dropped. The next Space is not watched yet, so
  // Escape is the first key recorded.
  Press(Key::Escape);
  Settle();
  Press(Key::Space);
  Press(Key::Escape);
  KeyListener::RemoveKey(Key::Escape);
  Press(Key::Escape);
  KeyListener::AddKey(Key::Space);
  // The handler is already subscribed, yet the next Space is recorded once; one removal later
  // silences it entirely.
  KeyListener::AddKey(Key::Space, record);
  Press(Key::Space);
  KeyListener::OnKeyPressed() -= record;
  Press(Key::Space);
  EXPECT_THAT(keys, ElementsAre(Key::Escape, Key::Space));
}

}  // namespace
