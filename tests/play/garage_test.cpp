/*
 * Takes the garage from the menu to the road: a fire is chosen on the map, the hero dresses up,
 * the garage returns and the truck drives off. SetUp enters the garage, so a test starts on a
 * fresh visit, and ChooseFire or ComeBackDressed carry it to a later stage. The map's scale tells
 * its state, 0.3 when closed and 0.65 when open.
 */
#include "game/rescue/garage/garage.h"

#include <set>

#include "play/play_test.h"
#include "play/players/garage_players.h"

using testing::ElementsAre;

class GarageTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Enter();
  }

  void Enter() {
    Tap("Play");
    AwaitScreen(Screen::Garage);
  }

  // Returns as soon as the garage is back, with the drive still ahead, so callers count their
  // seconds from that moment.
  void ComeBackDressed() {
    ChooseFire(*this);
    AwaitScreen(Screen::DressUp);
    DressZorbu(*this);
    AwaitScreen(Screen::Garage);
  }

  float MapScale() { return Get("Garage/Map").Scale().x; }
  bool Leaving() { return GameManager::Instance->gLoading; }
};

TEST_F(GarageTest, AChosenFireLeadsThroughTheDressUpToTheRoad) {
  EXPECT_EQ(TimesHeard("qz-18"), 1);
  EXPECT_EQ(TimesHeard("garage_alarm"), 0);
  Wait(2);
  EXPECT_EQ(TimesHeard("garage_alarm"), 1);
  EXPECT_EQ(MapScale(), 0.3f);

  AwaitOpenMap(*this);
  EXPECT_TRUE(FindActive("Garage/Hint"));
  Node& fire = *BurningPoints().back();
  Tap(PixelOf(fire));
  // The pointer reaches the fire within 0.9 seconds and the home button is gone by 1.1. From then
  // on the Back key must not stop the way to the dress-up.
  Wait(0.9);
  EXPECT_LT(Distance(Get("Pointer").Position().XY(), fire.Position().XY()), 0.5f);
  Wait(0.2);
  EXPECT_FALSE(FindActive("HomeButton"));
  Back();

  AwaitScreen(Screen::DressUp, 2);
  DressZorbu(*this);
  AwaitScreen(Screen::Garage);
  // After the dress-up a tap must no longer open the map, so its scale is still 0.3 below.
  Tap("Garage/Map");
  Wait(5.2);
  EXPECT_EQ(MapScale(), 0.3f);
  // At 5.2 seconds the truck is beyond x 12 but loading has not begun. The road follows within
  // another 1.5.
  EXPECT_GT(Get("Car/truck").Position().x, 12);
  EXPECT_FALSE(Leaving());
  AwaitScreen(Screen::Road, 1.5);
  EXPECT_EQ(TimesHeard("qz-18"), 1);
  EXPECT_THAT(ScreensShown(), ElementsAre("Menu", "Garage", "DressUp", "Garage", "Road"));
}

TEST_F(GarageTest, OneToFourFiresBurnAndKnowTheirPlaceInTheDeck) {
  auto& map = *MapController::Instance;
  std::set<size_t> counts;
  for (int visit = 0; visit < 200; ++visit) {
    map.Release();
    map.Init();
    // The second Init comes without a Release, and the deck must still be in order after it: each
    // point's number has to be its own index.
    map.Init();
    counts.insert(BurningPoints().size());
    for (const auto& point : map.firePoints) ASSERT_EQ(map.firePoints.at(point->Number()), point);
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4));
}

TEST_F(GarageTest, TheSmallMapOpensAtATapAndTheNarratorDoesNotOpenItAgain) {
  for (int round = 1; round <= 2; ++round) {
    Tap(PixelOf(*BurningPoints().front()));
    AwaitOpenMap(*this);
    EXPECT_EQ(MapScale(), 0.65f);
    Tap("CloseMap");
    // Four seconds leave time for an opening that no tap asked for. The journal would then count
    // more openings than rounds.
    Wait(4);
    EXPECT_EQ(MapScale(), 0.3f);
    EXPECT_EQ(journal.Count("debug", "Open map"), round);
  }
}

TEST_F(GarageTest, TheOpenMapStandsWholeWithItsBulbsInAnyWindow) {
  AwaitOpenMap(*this);
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
    SCOPED_TRACE(width);
    Resize(width, height);
    for (const char* thing : {"Garage/Map", "AlarmFrame", "CloseMap", "DriveOff"}) {
      EXPECT_TRUE(IsWhollyOnScreen(Get(thing))) << thing;
    }
  }
}

TEST_F(GarageTest, AHandShowsTheWaitingChildAFireOnTheClosedMap) {
  AwaitOpenMap(*this);
  // Closing the map starts the wait for the hand: none after three seconds, one within the next
  // four.
  Tap("CloseMap");
  Wait(3);
  EXPECT_FALSE(FindActive("Garage/Hint"));
  const Node& hand = AwaitNode("Garage/Hint", 4);
  EXPECT_LT(Distance(hand.Position().XY(), BurningPoints().front()->Position().XY()), 0.5f);
  // The hand lies over the fire, so a tap on it has to work as a tap on the fire.
  Tap(PixelOf(hand));
  AwaitOpenMap(*this);
}

TEST_F(GarageTest, TheTruckButtonSkipsTheDressUpEvenWhileThePointerFlies) {
  ChooseFire(*this);
  Tap("DriveOff");
  Wait(0.8);
  EXPECT_EQ(TimesHeard("dog_departure"), 0);
  Wait(5);
  EXPECT_EQ(TimesHeard("dog_departure"), 1);
  EXPECT_FALSE(Leaving());
  AwaitScreen(Screen::Road, 1.5);
}

TEST_F(GarageTest, LeavingAtAnyStepGivesAQuietMenuAndAFreshVisit) {
  const std::function<void()> steps[] = {[] {}, [&] { Wait(3); }, [&] { ChooseFire(*this); },
                                         [&] {
                                           ComeBackDressed();
                                           Wait(5.2);
                                         }};
  // Each pass ends by entering again, which gives the next step its garage. The last step leaves
  // with the truck far along, yet it must be back below x 2.
  for (const auto& play : steps) {
    play();
    Back();
    ExpectQuietMenu();
    Enter();
    EXPECT_EQ(MapScale(), 0.3f);
    EXPECT_EQ(Get("Car").Scale().x, 0.75f);
    EXPECT_LT(Get("Car/truck").Position().x, 2);
  }
  ComeBackDressed();
  AwaitScreen(Screen::Road);
  EXPECT_THAT(journal.Errors(), testing::IsEmpty());
}
