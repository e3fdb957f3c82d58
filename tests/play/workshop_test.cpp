/*
 * Plays the workshop as a child would, with taps and drags on the screen, and checks the outcome
 * by the sounds heard, the nodes shown and the saved progress. Most tests call OpenHoodOn to
 * choose the broken part and reach the engine, then PlayUntil to let the scripted player go on to
 * a given line of the narrator, and take over from there. Limits of distance and time are pinned
 * by a pair of values, one just inside and one just outside. Elsewhere a few direct calls into the
 * game's managers bring about states that play alone would not give on demand.
 */
#include <algorithm>
#include <map>

#include "game/service/workshop/tutorial_manager.h"
#include "game/shell/progress/game_settings.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "play/play_test.h"
#include "play/players/workshop_player.h"

namespace {

using testing::ElementsAre;
using Workshop::gameState;

class WorkshopTest : public PlayTest {
 protected:
  void SetUp() override { Launch(); }

  static Workshop::BrokenMotorManager& Engine() { return *WorkshopFlow().brokenMotorManager; }
  static gameState CurrentStep() { return Workshop::TutorialManager::Instance()->State(); }

  // The part is set before the screen opens. On return the engine view is up, and no move on the
  // part has been made yet.
  void OpenHoodOn(std::string_view part) {
    GameSettings::SetBrokenEngineDetail(part);
    Open(Screen::WorkshopScene);
    Tap(PixelOf(AwaitNode("FixButton")));
    AwaitNode("EngineView");
  }

  // Up to that line of the narrator, and until what she speaks of has slid in.
  void PlayUntil(std::string_view line) {
    // After each move the line gets 0.6 seconds to be heard before the next move is made. A line
    // that never comes within 100 moves, or that is heard twice, fails the assertion below.
    for (int turns = 0; turns < 100 && TimesHeard(line) == 0; ++turns) {
      MakeWorkshopMove(*this);
      if (WaitUntil([&] { return TimesHeard(line) > 0; }, 0.6)) break;
    }
    ASSERT_EQ(TimesHeard(line), 1);
    Wait(0.6);
  }

  void DropAt(std::string_view thing, Vec3 place) { Drag(PixelOf(Get(thing)), PixelOf(place)); }
  float ScaleOf(std::string_view path) const { return Get(path).Scale().x; }

  // Takes the scale before each step, so the value at the moment of the call counts too. It moves
  // the game on by that many seconds, so calls in a row watch adjoining stretches of time.
  float LargestScaleOf(std::string_view path, double seconds) {
    float largest = 0;
    for (double time = 0; time < seconds; time += kFrameSeconds) {
      largest = std::max(largest, ScaleOf(path));
      Step();
    }
    return largest;
  }

  int SwitchesToGarage() const { return static_cast<int>(std::ranges::count(ScreensShown(), "Garage")); }
};

TEST_F(WorkshopTest, SevenVisitsMendEachPartInTurn) {
  GameSettings::TaskIsComplete(0);
  int visits = 0;
  // The seventh visit shows that the parts start over with the motor after water2.
  for (const std::string part : {"motor", "battery", "filter1", "filter2", "water1", "water2", "motor"}) {
    SCOPED_TRACE(part);
    // Emptied for each visit, so that the counts of sounds below are those of this visit alone.
    journal.Take();
    Tap("PlayWorkshop");
    AwaitScreen(Screen::WorkshopScene);
    AwaitNode("FixButton");
    EXPECT_NEAR(Get("CarView/Car").Position().x, 0, 1);
    Tap("FixButton");
    AwaitNode("EngineView");

    for (const auto& each : Engine().details) EXPECT_EQ(each->Broken(), each->DetailName() == part);
    EXPECT_EQ(FindActive("CogwheelButton") != nullptr, part == "motor");
    EXPECT_EQ(Engine().smoke->IsPlaying(), part == "motor");
    EXPECT_EQ(FindActive("WireButton") != nullptr, part == "battery");
    EXPECT_EQ(Engine().sparks_rain->IsPlaying(), part == "battery");
    EXPECT_FALSE(Engine().stars->IsPlaying());

    PlayWorkshop(*this);
    AwaitScreen(Screen::Garage);
    // Time for a second switch to the garage to happen, if the visit were to end twice.
    Wait(3);
    EXPECT_EQ(SwitchesToGarage(), 1);
    EXPECT_EQ(TimesHeard("GetCar"), 2);
    // The motor and the battery are mended by a puzzle and need no refill; for the other four
    // parts, both the water and the oil are poured.
    EXPECT_EQ(TimesHeard("waterBottlePourOut"), part == "motor" || part == "battery" ? 0 : 2);
    EXPECT_EQ(Prefs::GetInt("CurrentTask"), ++visits);
    EXPECT_THAT(journal.Errors(), testing::IsEmpty());
    Open(Screen::Menu);
  }
}

TEST_F(WorkshopTest, WithoutASoundLevelThePuzzleIsLeftOutAndThePartReplaced) {
  const struct {
    const char* part;
    const char* file;
    const char* levels;
    std::vector<std::string> errors;
  } cases[] = {
      {"motor",
       "levels/cogwheels.json",
       "{\"levels\": [\n  {\"axes\": []}\n",
       {"levels/cogwheels.json, line 3: syntax error while parsing array - unexpected end of input; expected ']'",
        "levels/cogwheels.json: no level is fit to play, so the puzzle is left out"}},
      {"battery",
       "levels/piping.json",
       R"({"levels": [{"board": "board_blue", "rows": ["╶ ─ ╴ . ."]}]})",
       {"levels/piping.json: levels[0].rows holds 1 rows, not 3; the level is left out",
        "levels/piping.json: no level is fit to play, so the puzzle is left out"}},
  };
  for (const auto& [part, file, levels, errors] : cases) {
    SCOPED_TRACE(part);
    // Put back at the end of the round, so that only one puzzle lacks its levels at a time.
    const std::string shipped = Resources::Read(file).value();
    SetResource(file, levels);
    Relaunch();
    Launch();
    OpenHoodOn(part);
    EXPECT_FALSE(FindActive("CogwheelButton"));
    EXPECT_FALSE(FindActive("WireButton"));
    PlayWorkshop(*this);
    AwaitScreen(Screen::Garage);
    // Two pours show that a part which normally has a puzzle went the way of the filters:
    // replaced, then refilled.
    EXPECT_EQ(TimesHeard("waterBottlePourOut"), 2);
    EXPECT_THAT(journal.Errors(), testing::ElementsAreArray(errors));
    journal.Take();
    SetResource(file, shipped);
  }
}

TEST_F(WorkshopTest, AHandShowsEachDragToAChildWhoWaits) {
  OpenHoodOn("filter1");
  for (const std::string step : {"bin", "new part", "water", "oil"}) {
    SCOPED_TRACE(step);
    const Node& hand = AwaitNode("DragHint", 15);
    // The drag copies the hand alone: from where it first appeared to where it has got to two
    // seconds later. `hand` refers to the live node, so its position must be copied here before
    // the wait.
    const Vec2 from = PixelOf(hand.Position());
    Wait(2);
    Drag(from, PixelOf(hand.Position()));
    EXPECT_FALSE(hand.IsShown());
  }
  AwaitSound("CloseHood", 1, 15);
}

TEST_F(WorkshopTest, OnlyTheBrokenPartGoesIntoTheBinAndOnlyFromNearby) {
  OpenHoodOn("filter2");
  AwaitSound("n-45");
  Wait(1);
  const Vec3 bin = Get("Bin").Position();
  const Vec3 motor = Get("Parts/motor").Position();
  const Vec3 filter = Get("Parts/filter2").Position();

  // The motor is dropped right on the bin and still goes back, as it is not the broken part. The
  // filter is the broken one, but 2.05 units away is too far, while 1.95 below is near enough.
  DropAt("Parts/motor", bin);
  DropAt("Parts/filter2", bin + Vec3{0, 2.05f});
  Wait(2);
  EXPECT_EQ(Get("Parts/motor").Position(), motor);
  EXPECT_EQ(Get("Parts/filter2").Position(), filter);
  EXPECT_EQ(journal.Count("sound", "trash_"), 0);

  DropAt("Parts/filter2", bin + Vec3{0, 1.95f});
  // A touch on the part just after the drop must not throw it away a second time.
  Tap("Parts/filter2");
  Wait(3);
  EXPECT_EQ(journal.Count("sound", "trash_"), 1);
  EXPECT_EQ(TimesHeard("n-46"), 1);
}

TEST_F(WorkshopTest, WrongPartsAndMissedDropsCanBeRetried) {
  OpenHoodOn("water1");
  const Vec3 place = Get("Parts/water1").Position();
  PlayUntil("n-46");

  // Keyed by x, so the map lists the buttons from left to right, whatever their order in the
  // engine's list.
  std::map<float, std::string> offered;
  for (const auto& button : Engine().buttons) {
    if (button->IsRunning()) offered[button->GetNode().LocalPosition().x] = button->DetailID;
  }
  ASSERT_THAT(offered, ElementsAre(testing::Key(80), testing::Key(300), testing::Key(520), testing::Key(740)));
  // The needed part may be in any of the four slots. With it taken out, the other three must stand
  // in this fixed order.
  EXPECT_EQ(std::erase_if(offered, [](const auto& slot) { return slot.second == "water1"; }), 1);
  EXPECT_THAT(offered, ElementsAre(testing::Pair(testing::_, "motor"), testing::Pair(testing::_, "battery"),
                                   testing::Pair(testing::_, "filter1")));

  DropAt("PartPanel/battery", place);
  EXPECT_EQ(journal.Count("sound", "mistake_"), 1);
  // The right part dropped too far off goes back to its full size on the panel without a mistake
  // sound: the count is still 1 at the end. The limit lies between 1.05 and 0.95 units.
  DropAt("PartPanel/water1", place + Vec3{1.05f, 0});
  Wait(2);
  EXPECT_EQ(ScaleOf("PartPanel/water1"), 1);
  EXPECT_FALSE(FindActive("NewPart"));
  EXPECT_EQ(TimesHeard("n-47"), 0);

  DropAt("PartPanel/water1", place + Vec3{0.95f, 0});
  Tap("PartPanel/battery");
  Wait(2);
  EXPECT_EQ(TimesHeard("n-47"), 1);
  EXPECT_EQ(journal.Count("sound", "mistake_"), 1);
  EXPECT_EQ(Get("Parts/water1").Get<Sprite>()->picture.Name(), "workshop/parts/water1");
  EXPECT_FALSE(Get("Lights/water1").Get<Sprite>()->picture);
}

TEST_F(WorkshopTest, EachBottlePoursOnceAndOnlyAtItsOwnFiller) {
  OpenHoodOn("filter1");
  PlayUntil("n-47");
  const Vec3 onPanel = Get("Water").Position();
  // Neither the other bottle's mark nor a spot 1.55 units from its own lets the water pour; 1.45
  // units does.
  DropAt("Water", Get("OilMark").Position());
  Wait(2);
  DropAt("Water", Get("WaterMark").Position() + Vec3{0, 1.55f});
  Wait(3);
  EXPECT_EQ(Get("Water").Position(), onPanel);
  EXPECT_EQ(TimesHeard("waterBottlePourOut"), 0);

  // The second is dropped while the first is still on its way, so both lift away at about the same time.
  DropAt("Water", Get("WaterMark").Position() + Vec3{0, 1.45f});
  Tap("Water");
  Drag("Oil", "OilMark");
  Wait(1.1);
  // By now both bottles have given way to their pouring pictures, but neither has begun to sound.
  EXPECT_TRUE(FindActive("WaterPour") && FindActive("OilPour"));
  EXPECT_FALSE(FindActive("Water") || FindActive("Oil"));
  EXPECT_EQ(TimesHeard("waterBottlePourOut"), 0);

  int ends = 0;
  Engine().waterOilManager->WaterOilGameOverEvent += [&] { ++ends; };
  AwaitScreen(Screen::Garage);
  // Both bottles finish at about the same time, yet the end is announced once.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(TimesHeard("waterBottlePourOut"), 2);
}

TEST_F(WorkshopTest, ASecondSuccessDoesNotEndTheVisitTwice) {
  GameSettings::TaskIsComplete(0);
  OpenHoodOn("motor");
  Engine().EditorWaterOil();
  EXPECT_FALSE(FindActive("CogwheelButton"));
  PlayUntil("CloseHood");
  // The end of the refill is reported again by hand after the hood has begun to close. A visit
  // counted twice would leave CurrentTask at 2.
  Engine().gameOverWaterOil();
  AwaitScreen(Screen::Garage);
  EXPECT_EQ(TimesHeard("CloseHood"), 1);
  EXPECT_EQ(Prefs::GetInt("CurrentTask"), 1);
}

TEST_F(WorkshopTest, TheHandWaitsForAnIdleChild) {
  GameSettings::FirstGame(firstGame::firstRefill);
  GameSettings::FirstGame(firstGame::firstBrokenMotorGame);
  GameSettings::FirstGame(firstGame::firstEntry);
  Open(Screen::WorkshopScene);
  // Opening the workshop clears its own two flags and leaves the third as it was set.
  EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstRefill));
  EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstBrokenMotorGame));
  EXPECT_TRUE(GameSettings::FirstGameState(firstGame::firstEntry));

  AwaitNode("FixButton");
  auto& hints = *Workshop::TutorialManager::Instance();
  Wait(5);
  // Setting the same step again starts the idle time over. Nearly 11 seconds after the button
  // appeared there is still no hint, as only 5.9 have passed since this call; it shows by 6.1.
  hints.SetState(CurrentStep());
  Wait(5.9);
  EXPECT_FALSE(FindActive("FixButton/Hint"));
  Wait(0.2);
  EXPECT_TRUE(FindActive("FixButton/Hint"));
  hints.SetState(gameState::carMoveAway);
  Wait(7);
  EXPECT_FALSE(FindActive("FixButton/Hint"));
}

TEST_F(WorkshopTest, PulsesPointAtWhatIsLeftAndStopAtATouch) {
  OpenHoodOn("water2");
  PlayUntil("n-46");
  // The first five seconds pass without a pulse, which then comes within the next two.
  EXPECT_EQ(LargestScaleOf("PartPanel/water2", 5), 1);
  EXPECT_GT(LargestScaleOf("PartPanel/water2", 2), 1.05f);
  Down(PixelOf(Get("PartPanel/water2")));
  // While the part is held, its place on the panel stays empty and no pulse brings it back.
  EXPECT_EQ(LargestScaleOf("PartPanel/water2", 8), 0);
  Up();

  PlayUntil("n-47");
  EXPECT_GT(LargestScaleOf("Water", 7), 0.55f);
  Drag("Oil", "OilMark");
  Wait(1);
  // The oil bottle's use puts off the next pulse: the water rests at 0.45 for about ten seconds
  // and pulses in the three after that.
  EXPECT_FLOAT_EQ(LargestScaleOf("Water", 9), 0.45f);
  EXPECT_GT(LargestScaleOf("Water", 3), 0.55f);
}

TEST_F(WorkshopTest, TheBayCanBeEnteredAgainForTheSameCar) {
  OpenHoodOn("battery");
  WorkshopFlow().BrokenMotor(false);
  Wait(1.1);
  EXPECT_FALSE(FindActive("WireButton"));
  EXPECT_FALSE(Get("Lights/battery").Get<Sprite>()->picture);
  PlayWorkshop(*this);
  // A battery mended by its puzzle takes no refill, so two pours show that the visit went on by
  // replacing the part.
  EXPECT_EQ(TimesHeard("waterBottlePourOut"), 2);
  EXPECT_EQ(GameSettings::GetBrokenEngineDetail(), "filter1");
}

TEST_F(WorkshopTest, LeavingWhileTheBlackScreenDarkensSetsOutNoFurtherView) {
  Tap("PlayWorkshop");
  AwaitScreen(Screen::WorkshopScene);
  Tap(PixelOf(AwaitNode("FixButton")));
  Wait(0.6);
  // From here on only the menu's music may sound; anything from the engine view would show up
  // beside it.
  journal.Take();
  Back();
  AwaitScreen(Screen::Menu);
  EXPECT_THAT(journal.Texts("sound"), ElementsAre("music_menu"));
  ExpectQuietMenu(3);
}

TEST_F(WorkshopTest, APartCarriedOutOfTheWorkshopIsPutAway) {
  OpenHoodOn("filter1");
  PlayUntil("n-46");
  Down(PixelOf(Get("PartPanel/filter1")));
  Back();
  ExpectQuietMenu();
  // The finger lifts only once the menu is up, so the drag outlasts the screen it began on.
  Up();

  OpenHoodOn("motor");
  EXPECT_FALSE(FindActive("NewPart"));
  for (const char* thing : {"Bin", "PartPanel/motor", "BottlePanel"}) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    EXPECT_FALSE((Rect{{}, Display::Size()}.Overlaps(*ScreenRectOf(Get(thing))))) << thing;
  }
}

class LeavingWorkshopTest : public WorkshopTest, public testing::WithParamInterface<const char*> {};

TEST_P(LeavingWorkshopTest, AtAnyMomentGivesAQuietMenuAndAWholeNextVisit) {
  constexpr double kTurnSeconds = 0.7;
  // Each round leaves two moves later than the last: after 0, 2, 4 and so on. The loop ends when
  // the visit is over before the moves run out, so the whole length of a visit has been covered;
  // the limit of 80 fails a visit that never ends.
  for (int turns = 0;; turns += 2) {
    SCOPED_TRACE(turns);
    GameSettings::SetBrokenEngineDetail(GetParam());
    Open(Screen::WorkshopScene);
    const auto stillThere = [] { return GameManager::Instance->gSceneName == Screen::WorkshopScene; };
    for (int turn = 0; turn < turns && stillThere(); ++turn) {
      MakeWorkshopMove(*this);
      Wait(kTurnSeconds);
    }
    if (!stillThere()) break;
    ASSERT_LT(turns, 80);
    Back();
    ExpectQuietMenu(7);

    journal.Take();
    Open(Screen::WorkshopScene);
    PlayWorkshop(*this);
    AwaitScreen(Screen::Garage);
    ASSERT_EQ(TimesHeard("CloseHood"), 1);
    Open(Screen::Menu);
  }
}

// Two parts with a puzzle and one that is replaced and refilled. The part's name becomes the end
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Part, LeavingWorkshopTest, testing::Values("motor", "battery", "filter1"),
                         [](const auto& info) { return info.param; });

}  // namespace
