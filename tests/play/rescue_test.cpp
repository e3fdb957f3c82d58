/*
 * Plays the whole rescue from launch to the results table, once as a new child and once with nine
 * visits behind her, then leaves by the menu or restarts. Sounds in the journal and the texts on
 * the table tell how long the drive was and how the fire went.
 */
#include "platform/storage/prefs.h"
#include "play/players/fire_player.h"
#include "play/players/garage_players.h"
#include "play/players/road_player.h"
#include "play/whole_game_test.h"

namespace {

class RescueTest : public WholeGameTest {
 protected:
  void ExpectResults(std::string_view count, int medals) {
    const TableFinish& results = *FireLocation::Instance->tableFinish;
    EXPECT_EQ(results.countFire->text, count);
    EXPECT_EQ(results.countPersone->text, count);
    EXPECT_EQ(MedalsShown(), medals);
  }
};

TEST_F(RescueTest, ANewChildPlaysFromTheMenuToThreeMedalsAndBack) {
  Launch();
  FinishRescue();
  EXPECT_EQ(TimesHeard("bucket"), 2);
  ExpectResults("x2", 3);
  for (const char* line : {"qz-19", "qz-23", "qz-25", "qz-26", "qz-27", "qz-28", "qz-24"}) {
    EXPECT_EQ(TimesHeard(line), 1) << line;
  }

  Tap("Results/menuTable");
  AwaitScreen(Screen::RateMeScene);
  CloseRateMe(*this);
  ExpectQuietMenu();
  EXPECT_THAT(ScreensShown(),
              testing::ElementsAre("Menu", "Garage", "DressUp", "Garage", "Road", "Fire", "RateMeScene", "Menu"));
}

TEST_F(RescueTest, ASeasonedChildGetsTheLongestRescueAndThenRunsOutOfTime) {
  // The count decides the length of the drive: 9 asks for ten buckets, where a new child needs
  // two.
  Prefs::SetInt("VisitCount", 9);
  Launch();
  FinishRescue();
  EXPECT_EQ(TimesHeard("bucket"), 10);
  ExpectResults("x6", 3);

  Tap("Results/Restart");
  AwaitScreen(Screen::RateMeScene);
  CloseRateMe(*this);
  AwaitScreen(Screen::Road);
  AwaitNode("Pump", 200);
  DriveToFire(*this);
  AwaitScreen(Screen::Fire);
  // Nobody plays at this fire, so its time runs out and the table shows x0 without medals.
  AwaitResults(*this, 300);
  ExpectResults("x0", 0);
}

}  // namespace
