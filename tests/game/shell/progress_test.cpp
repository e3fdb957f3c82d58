/*
 * Checks the progress that is kept between launches: rotating choices, the task queue, opened
 * hangars, tutorial flags and the limits on asking for a rating. The tests call the settings
 * functions directly and use Relaunch to prove that a value was stored and not just held in
 * memory. Some write preferences by hand to see how unexpected stored text is treated.
 */
#include <gmock/gmock.h>

#include "game/shell/progress/game_settings.h"
#include "game/shell/progress/rate_me_counters.h"
#include "platform/storage/prefs.h"
#include "support/harness.h"

using namespace GameSettings;
using testing::ElementsAre;

namespace {

// Calls next count times and returns the results in call order, so a list can be compared with the
// expected rotation.
template <class F>
auto Draw(int count, F next) {
  std::vector<decltype(next())> drawn;
  while (count-- > 0) drawn.push_back(next());
  return drawn;
}

class ProgressTest : public testing::Test, public Harness {};

}  // namespace

TEST_F(ProgressTest, ChoicesComeRoundInTurn) {
  EXPECT_THAT(Draw(7, GetBrokenEngineDetail),
              ElementsAre("motor", "battery", "filter1", "filter2", "water1", "water2", "motor"));
  EXPECT_THAT(Draw(4, GetNewTaskTireService), ElementsAre(0, 1, 2, 0));
  EXPECT_THAT(Draw(3, TaskForRefill), ElementsAre("checkBox", "terminal", "checkBox"));
  // A size of -3 rotates like 3, giving 0, 1, 2, 0. The key "b" below starts at 0 whatever "a" has
  // reached.
  EXPECT_THAT(Draw(4, [] { return GetVariableInQueue("a", -3); }), ElementsAre(0, 1, 2, 0));
  EXPECT_THAT(Draw(2, [] { return GetVariableInQueue("b", 1); }), ElementsAre(0, 0));

  SetBrokenEngineDetail("water2");
  // "horn" is not one of the six details, so this call leaves "water2" in place.
  SetBrokenEngineDetail("horn");
  Relaunch();
  EXPECT_EQ(GetBrokenEngineDetail(), "water2");
  // Written past the setter, the unknown detail restarts the rotation at "motor". An unknown
  // refill task is instead returned as it stands, again and again.
  Prefs::SetText("BrokenEngineDetail", "horn");
  EXPECT_THAT(Draw(2, GetBrokenEngineDetail), ElementsAre("motor", "battery"));
  Prefs::SetText("RefillTask", "nozzle");
  EXPECT_THAT(Draw(2, TaskForRefill), ElementsAre("nozzle", "nozzle"));
}

TEST_F(ProgressTest, TheTaskQueueRunsOnceAndFlagsTwoOfItsTasks) {
  EXPECT_EQ(GetCurrentTask(), Daxo::Scenes::Refill);
  std::vector<int> flagged;
  for (int task = 0; task < 18; ++task) {
    ASSERT_TRUE(GetCurrentTask());
    TaskIsComplete();
    if (GetRateModuleState()) flagged.push_back(task);
  }
  // Tasks count from 0, so the flag is up after the third and the seventh completion.
  EXPECT_THAT(flagged, ElementsAre(2, 6));
  TaskIsComplete(18);
  EXPECT_EQ(Prefs::GetInt("CurrentTask"), -1);
  EXPECT_FALSE(GetCurrentTask());
  // Completing task 7 by number moves a finished queue from -1 back to a current task.
  TaskIsComplete(7);
  EXPECT_EQ(GetCurrentTask(), Daxo::Scenes::Workshop);
}

TEST_F(ProgressTest, ANewGameKeepsFinishedTutorials) {
  SetNewHangar("Tuning");
  EXPECT_THAT(GetListHangars(), ElementsAre("", "Tuning"));
  FirstGameOver(firstGame::firstCarWash);
  NewGame();
  EXPECT_EQ(GetGameMoney(), 120);
  EXPECT_THAT(GetListHangars(), ElementsAre("Refill", "TireService"));
  EXPECT_EQ(Prefs::GetInt("firstRefill"), 1);
  EXPECT_FALSE(FirstGameState(firstGame::firstCarWash));
  EXPECT_FALSE(FirstGameState(firstGame::firstEntry));
}

TEST_F(ProgressTest, TheRatingIsAskedForUntilALimitIsReached) {
  using namespace RateMePlugin::RateMeModule;
  for (const auto& [answer, limit] : {std::pair{Answer::Positive, 1}, {Answer::Negative, 2}, {Answer::Closed, 3}}) {
    // Wiping the preferences keeps one kind of answer from counting towards the next kind's limit.
    Prefs::RemoveAll();
    Relaunch();
    for (int i = 0; i < limit; ++i) {
      EXPECT_TRUE(IsValidEvaluation());
      CountAnswer(answer);
      Relaunch();
    }
    EXPECT_FALSE(IsValidEvaluation());
  }
}
