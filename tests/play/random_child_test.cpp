/*
 * Puts a child who plays at random on one screen after another and checks after each visit that
 * she can get home, that the menu is quiet and that a game can still be finished. The test
 * parameter picks the seed, the first screen and whether ads are served. Rounds share one launch,
 * so whatever a round leaves behind carries over into the next.
 */
#include "play/players/random_child.h"

#include "platform/core/random.h"
#include "platform/scene/clock.h"
#include "play/online_game_test.h"
#include "support/long_run.h"

namespace {

constexpr int kOfflineSeeds = 6;
constexpr int kOnlineSeeds = 6;

// A long run:  CHILD_SEED=100 CHILD_ROUNDS=500 build/play_tests --gtest_filter='*AnyChild*'
class AnyChild : public OnlineGameTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr Screen kScreens[] = {Screen::Menu,    Screen::Garage,        Screen::DressUp,
                                        Screen::Road,    Screen::Fire,          Screen::RateMeScene,
                                        Screen::CarWash, Screen::WorkshopScene, Screen::TireServiceScene};

  // Screens without a game of their own, the menu among them, count as the rescue.
  static Game GameOf(Screen screen) {
    if (screen == Screen::CarWash) return Game::CarWash;
    if (screen == Screen::WorkshopScene) return Game::Workshop;
    return screen == Screen::TireServiceScene ? Game::TireService : Game::Rescue;
  }

  // The menu is not opened, because a round already starts there: after the launch or after the
  // game that the last round finished.
  void PlayRound(RandomChild& child, Screen screen, float seconds) {
    if (screen != Screen::Menu) Open(screen);
    child.PlayFor(seconds);
    ReturnToMenu();
    ExpectQuietMenu(2);
    Finish(GameOf(screen));
    ExpectNoErrors();
    journal.Take();
  }
};

TEST_P(AnyChild, CanAlwaysGoHomeAndFinishAGame) {
  const int seed = RunSetting("CHILD_SEED", 0) + GetParam();
  Random::Seed(seed);
  RandomSource chance;
  chance.Seed(seed);
  RandomChild child(*this, seed);
  // Parameters 0 to 5 play offline and 6 to 11 online. CHILD_SEED shifts the seed but not this
  // choice, nor the screens.
  const bool withAds = GetParam() >= kOfflineSeeds;
  publisher.Serve(GetParam() % 2 ? Publisher::Ads::House : Publisher::Ads::FakeNetwork);
  withAds ? LaunchOnline() : Launch();
  const int nodesAtFirst = Stage::NodeCount();

  for (int round = 0; round < RunSetting("CHILD_ROUNDS", 3) && !HasFailure(); ++round) {
    // Three screens further for each parameter: 7 starts at 21 % 9 = 3, the road. With the default
    // three rounds, either half of the parameters visits all nine screens twice.
    const Screen screen = kScreens[(GetParam() * 3 + round) % std::size(kScreens)];
    SCOPED_TRACE(fmt::format("seed {}, round {}, on {}", seed, round, Daxo::Utils::NameOf(screen)));
    ASSERT_NO_THROW(PlayRound(child, screen, chance.Float(1, 60)));
    // A screen may keep what it made for its last visit, such as a puzzle's level, but no more than that.
    EXPECT_LE(Stage::NodeCount(), nodesAtFirst + 250);
  }
  // Works both ways: an online run must have closed an ad, and an offline one none.
  EXPECT_EQ(AdsClosed() > 0, withAds);
  std::printf("Played for %.2f hours; %d nodes, %d at first\n", Clock::ExactRealNow() / 3600, Stage::NodeCount(),
              nodesAtFirst);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnyChild, testing::Range(0, kOfflineSeeds + kOnlineSeeds));

}  // namespace
