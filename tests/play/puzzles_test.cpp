/*
 * Plays the cogwheel and piping puzzles by touches on a bench scene of their own. PuzzleTest
 * builds both views hidden, finds the manager under test by its type and counts its endings. Start
 * loads a level and clears the count, so it has to come before the moves that a test measures.
 * Damaged replaces the level file with a broken level and a sound one before the launch, then
 * expects the first to be refused and the second to be playable.
 */
#include <fmt/core.h>

#include "game/service/workshop/tutorial_manager.h"
#include "platform/scene/clock.h"
#include "play/play_test.h"
#include "play/players/puzzle_players.h"
#include "scenes/workshop/puzzle_views.h"

namespace {

using Workshop::TutorialManager;

// The puzzles without the story that leads to them.
template <class Manager>
class PuzzleTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Get("Menu").Hide();
    Node& bench = Stage::ActiveScene().Spawn("Bench", [](Node& node) {
      node.Add<TutorialManager>().fingerCogwheelSwipe = BuildCogwheelView(node.Child("Cogwheels").Hide()).hint;
      BuildPipingView(node.Child("Piping").Hide());
    });
    puzzle = bench.GetBelow<Manager>();
    puzzle->GameOverEvent += [this] { ++ends; };
  }

  void Start(int level) {
    // Release comes first because the ending of a level solved before may still be pending, and it
    // must not reach the new one.
    puzzle->Release();
    puzzle->SetLevel(false, level);
    puzzle->HideCurrentLevel();
    Step();
    puzzle->self->Show();
    puzzle->ShowCurrentLevel();
    Step(2);
    // The journal and the count are cleared last, so that nothing from the setting up is measured.
    journal.Take();
    ends = 0;
  }

  Ref<Manager> puzzle;
  int ends = 0;
};

class CogwheelTest : public PuzzleTest<Workshop::CogwheelManager> {
 protected:
  Node& Spare(int size) { return Get(fmt::format("Tray/cogwheel_{}", size)); }
  // Axes are numbered from 1 here, as in the node names, but from 0 in Axes(). The result is null
  // while the axis is bare, and at() throws for a number out of range.
  TorqueScript* WheelOn(int axis) { return puzzle->Axes().at(axis - 1)->ActiveCogwheel(); }

  void Put(int size, int axis) {
    Drag(PixelOf(Spare(size)), PixelOf(Get(fmt::format("Axis{}", axis))));
    // This gives a refused wheel the time to get home, so that the next Put finds it at rest.
    Wait(0.7);
  }
};

// Where a wheel's teeth stand on the line to another wheel: 0 is a tooth's middle and 0.5 a gap's.
float ToothPhase(const TorqueScript& wheel, const TorqueScript& towards) {
  const Vec3 line = towards.GetNode().Position() - wheel.GetNode().Position();
  return (std::atan2(line.y, line.x) / kRadiansPerDegree - wheel.GetNode().Angle()) * wheel.CogQuantity / 360;
}

TEST_F(CogwheelTest, EveryLevelIsSolvedByTouchesAndItsTeethStayMeshed) {
  ASSERT_GE(puzzle->levels.size(), 4u);
  for (int level = 0; level < std::ssize(puzzle->levels); ++level) {
    SCOPED_TRACE(level);
    Start(level);
    SolveCogwheels(*this, *puzzle->self);
    EXPECT_EQ(TimesHeard("StarsSound"), 1);
    Wait(1.6);
    EXPECT_EQ(ends, 0);
    Wait(0.4);
    EXPECT_EQ(ends, 1);
    for (int axis = 2; axis <= std::ssize(puzzle->Axes()); ++axis) {
      const TorqueScript& driver = *WheelOn(axis - 1);
      const TorqueScript& driven = *WheelOn(axis);
      // Meshed wheels turn opposite ways, so one phase falls as the other rises and their sum
      // holds. A tooth at 0 facing a gap at 0.5 gives 0 + 0.5 + 0.5 = 1, whose remainder is 0;
      // tooth against tooth leaves 0.5, far over the 0.08 allowed.
      EXPECT_NEAR(std::remainder(ToothPhase(driver, driven) + ToothPhase(driven, driver) + 0.5f, 1.0f), 0, 0.08f);
    }
  }
}

TEST_F(CogwheelTest, RefusedSparesGoHomeAndCanBeTakenAgain) {
  Start(0);
  const Vec3 home = Spare(0).Position();
  Drag(PixelOf(Spare(0)), PixelOf(Get("Axis3").Position() + Vec3{1.05f, 0}));
  EXPECT_FALSE(IsTouchable(Spare(0)));
  Wait(0.7);
  EXPECT_EQ(Spare(0).Position(), home);
  EXPECT_FALSE(WheelOn(3));

  Put(1, 1);
  // Putting the right wheel on its axis again counts neither as a mistake nor as a second
  // "cogwheel" sound.
  Put(1, 1);
  EXPECT_EQ(TimesHeard("wrong_2"), 0);
  Put(0, 2);
  EXPECT_EQ(TimesHeard("wrong_2"), 1);
  EXPECT_FALSE(WheelOn(2));
  EXPECT_EQ(TimesHeard("cogwheel"), 1);
  Put(0, 3);
  EXPECT_TRUE(WheelOn(3));
}

TEST_F(CogwheelTest, SpeedsGoByTeethAndATapStopsTheRestOfTheDrive) {
  Start(3);
  // Wheel 4 sits on axis 1 without turning, so the wheels behind it stand still until wheel 3
  // takes its place.
  Put(4, 1);
  EXPECT_EQ(WheelOn(1)->speed, 0);
  Put(2, 3);
  Put(0, 2);
  EXPECT_EQ(WheelOn(3)->speed, 0);
  Put(3, 1);
  const auto motor = static_cast<float>(2 * puzzle->Speed);
  EXPECT_EQ(WheelOn(1)->speed, motor);
  // The wheel in between cancels out: with n teeth it turns at -motor * 8 / n, and the next one at
  // -n / 10 of that, which leaves motor * 8 / 10.
  EXPECT_FLOAT_EQ(WheelOn(3)->speed, motor * 8 / 10);

  Node& fallen = WheelOn(2)->GetNode();
  Tap("Axis2");
  EXPECT_EQ(WheelOn(1)->speed, motor);
  EXPECT_EQ(WheelOn(3)->speed, 0);
  Put(0, 2);  // While it is still falling.
  // The node that was falling is itself back on the axis; no second wheel has taken its place.
  EXPECT_EQ(fallen.Position(), Get("Axis2").Position());
  EXPECT_GT(WheelOn(3)->speed, 0);
  Tap("Axis2");
  Wait(1.5);
  EXPECT_FALSE(fallen.IsShown());
}

TEST_F(CogwheelTest, WinsWhenTheMainWheelComesLastAndOnlyOnce) {
  Start(0);
  Put(1, 1);
  Put(2, 2);
  // Wheel 4 pushes out the right wheel 1, so all axes are filled after the next move and yet the
  // level is not won.
  Put(4, 1);
  Put(0, 3);
  EXPECT_EQ(TimesHeard("StarsSound"), 0);
  Put(1, 1);
  EXPECT_EQ(TimesHeard("StarsSound"), 1);
  Tap("Axis3");
  Put(0, 3);
  Wait(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(CogwheelTest, AWheelThatIsTooBigIsHintedAtFirstAndSparesSurviveBeingHidden) {
  Start(0);
  Put(0, 2);
  Drag(PixelOf(Spare(2)), {640, 30});
  // The spare has just been dropped and is on its way home. Hiding the puzzle in that moment must
  // not leave it untouchable for good.
  puzzle->self->Hide().Show();
  EXPECT_TRUE(IsTouchable(Spare(2)));

  Node& hand = AwaitNode("CogwheelHint/Hand", 7);
  EXPECT_LT(Distance(hand.Position(), Spare(2).Position()), 0.01f);
  Wait(2.2);
  EXPECT_LT(Distance(hand.Position(), Get("Axis2").Position()), 0.01f);
  Put(2, 2);
  EXPECT_FALSE(hand.IsActive());
  EXPECT_TRUE(Spare(2).Get<Collider>()->IsRunning());
  SolveCogwheels(*this, *puzzle->self);
  EXPECT_EQ(TimesHeard("StarsSound"), 1);
}

// A level file whose first level is damaged, ahead of a sound one.
struct DamagedLevel {
  const char* name;
  const char* level;
  const char* fault;  // as the refusal names it, after the file's name
};

template <class Test>
class Damaged : public Test, public testing::WithParamInterface<DamagedLevel> {
 protected:
  Damaged(std::string file, std::string sound) : file_(std::move(file)), sound_(std::move(sound)) {}

  void SetUp() override {
    // The file has to be replaced before Test::SetUp, which launches the game and builds the views
    // that read it.
    this->SetResource(file_, fmt::format(R"({{"levels": [{}, {}]}})", GetParam().level, sound_));
    Test::SetUp();
  }

  // The damaged level is left out, by the workshop's view and by the bench's, and the sound one is played by touches
  // to its end.
  template <class Solve>
  void ExpectRefusedAndSolvable(Solve solve, double celebration) {
    // NegativeSize, for one, reads "levels/cogwheels.json: levels[0].axes[1].size is -1, not a
    // wheel size from 0 to 3; the level is left out". Matching exactly two entries also rules out
    // any other error.
    const std::string refusal = fmt::format("{}: levels[0]{}; the level is left out", file_, GetParam().fault);
    EXPECT_THAT(this->journal.Errors(), testing::ElementsAre(refusal, refusal));
    this->journal.Take();
    ASSERT_EQ(this->puzzle->levels.size(), 1u);
    // The sound level is second in the file but becomes level 0 once the damaged one is left out.
    this->Start(0);
    solve(*this, *this->puzzle->self);
    this->Wait(celebration);
    EXPECT_EQ(this->ends, 1);
  }

 private:
  std::string file_;
  std::string sound_;
};

// GoogleTest builds the test's name from this, so a name must be unique in its suite and hold only
// letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<DamagedLevel>& damage) { return damage.param.name; }
void PrintTo(const DamagedLevel& damage, std::ostream* out) { *out << damage.level; }

class DamagedCogwheels : public Damaged<CogwheelTest> {
 protected:
  DamagedCogwheels()
      : Damaged("levels/cogwheels.json",
                R"({"axes": [{"x": -3, "y": 0.6, "size": 1}, {"x": -0.5, "y": -1.275, "size": 2},
                              {"x": 2.3, "y": 0.825, "size": 0}]})") {}
};

TEST_P(DamagedCogwheels, AreRefusedAndTheSoundLevelIsPlayed) { ExpectRefusedAndSolvable(SolveCogwheels, 2.1); }

// The faults count axes from 0. NeverDriven depends on the order: axis 1 is 6 units from axis 0
// and 2 units from axis 2, but axis 2 comes later and so cannot drive it.
INSTANTIATE_TEST_SUITE_P(
    Levels, DamagedCogwheels,
    testing::Values(
        DamagedLevel{"NegativeSize", R"({"axes": [{"x": -2, "y": 0, "size": 1}, {"x": 1, "y": 0, "size": -1}]})",
                     ".axes[1].size is -1, not a wheel size from 0 to 3"},
        DamagedLevel{"ToothlessWheel", R"({"axes": [{"x": -2, "y": 0, "size": 4}, {"x": 1, "y": 0, "size": 1}]})",
                     ".axes[0].size is 4, not a wheel size from 0 to 3"},
        DamagedLevel{"SizeInWords", R"({"axes": [{"x": -2, "y": 0, "size": "big"}]})",
                     R"(.axes[0].size is "big", not a wheel size from 0 to 3)"},
        DamagedLevel{"NoPlace", R"({"axes": [{"y": 0, "size": 1}]})", ".axes[0].x is not a number"},
        DamagedLevel{"NoAxes", R"({"axes": []})", ".axes holds no axis"},
        DamagedLevel{"NotALevel", "7", " is not an object"},
        DamagedLevel{"OffTheGearbox", R"({"axes": [{"x": -2, "y": 0, "size": 1}, {"x": 1.2, "y": 40, "size": 1}]})",
                     ".axes[1] puts its wheel outside the gearbox"},
        DamagedLevel{"InTheWay", R"({"axes": [{"x": -2, "y": 0, "size": 1}, {"x": 0.5, "y": 0, "size": 0}]})",
                     ".axes[1] is in the way of axes[0]"},
        DamagedLevel{"NeverDriven",
                     R"({"axes": [{"x": -3.5, "y": 0, "size": 3}, {"x": 2.5, "y": 0, "size": 3},
                                  {"x": 0.5, "y": 0, "size": 3}]})",
                     ".axes[1] meshes with no axis before it, so its wheel would never turn"}),
    NameOf);

class PipingTest : public PuzzleTest<Workshop::PipingManager> {
 protected:
  void Turn(std::string_view tile, int taps = 1) {
    for (int i = 0; i < taps; ++i) {
      Tap(tile);
      // A tap in mid-turn is ignored, so the turn must be over before the next tap.
      Wait(0.25);
    }
  }
  bool IsRight(std::string_view tile) { return Get(tile).Get<PipingInfo>()->RightPosition(); }
  bool LampShines() { return FindActive("Lamp/Glow"); }

  // The edges of tiles at which a wire ends without another going on.
  int LooseEnds() {
    // These are the directions, in degrees, of the wire ends of an unturned tile. The tile's type
    // is the index, so the rows must keep the order of that enum.
    const std::vector<std::vector<float>> armsByType{{0, 180}, {0, 90, 180}, {0, 90}, {0}, {0, 90, 180, 270}};
    std::vector<Vec2> tips;
    for (const PipingInfo* tile : puzzle->self->AllBelow<PipingInfo>()) {
      for (const float arm : armsByType[static_cast<int>(tile->Type())]) {
        tips.push_back(tile->GetNode().LocalToWorld().Apply(Affine::From({}, arm).Apply({1.1f, 0})));
      }
    }
    return static_cast<int>(std::ranges::count_if(tips, [&](Vec2 tip) {
      // A tip finds itself as well, so an end that meets another counts 2 and a loose one counts
      // 1.
      return std::ranges::count_if(tips, [&](Vec2 other) { return Distance(tip, other) < 0.01f; }) != 2;
    }));
  }
};

TEST_F(PipingTest, EveryLevelIsSolvedByTouchesIntoAnUnbrokenWire) {
  ASSERT_GE(puzzle->levels.size(), 4u);
  for (int level = 0; level < std::ssize(puzzle->levels); ++level) {
    SCOPED_TRACE(level);
    Start(level);
    EXPECT_GT(LooseEnds(), 0);
    EXPECT_FALSE(LampShines());
    SolvePiping(*this, *puzzle->self);
    EXPECT_EQ(LooseEnds(), 0);
    EXPECT_TRUE(LampShines());

    Turn("Tile02");
    EXPECT_EQ(TimesHeard("detali no"), 0);
    // The ending must come even with the clock's scale at 0, so it may not depend on scaled time.
    Clock::SetScale(0);
    Wait(2.4);
    EXPECT_EQ(ends, 0);
    Wait(0.4);
    Clock::SetScale(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(LampShines());
  }
}

TEST_F(PipingTest, ATileIsRightWheneverItLooksRightAndThenOnlyWiggles) {
  Start(3);
  EXPECT_TRUE(IsRight("Tile11"));  // a cross
  Turn("Tile22");                  // a straight wire, now end for end
  EXPECT_TRUE(IsRight("Tile22"));

  // Three accepted quarter turns lead from about 90 through 180 and 270 to 0, and just the last of
  // them is right. The missing 0.01 must not be carried along, since the angle is compared with
  // exactly 0 at the end.
  Get("Tile21").SetLocalAngle(89.99f);  // a bend that is right at 0
  Tap("Tile21");
  Turn("Tile21");  // Ignored, in mid-turn.
  Turn("Tile21");
  EXPECT_FALSE(IsRight("Tile21"));
  Turn("Tile21");
  EXPECT_TRUE(IsRight("Tile21"));
  // Four turns were accepted in this test, and the sound is heard for the two that left a tile
  // right.
  EXPECT_EQ(TimesHeard("piping"), 2);

  Turn("Tile21");
  EXPECT_EQ(TimesHeard("detali no"), 1);
  EXPECT_EQ(Get("Tile21").LocalAngle(), 0);
}

TEST_F(PipingTest, TheHintPointsAtTheLastWrongTileUntilATap) {
  Start(0);
  Turn("Tile01");
  Wait(5);
  EXPECT_FALSE(FindActive("PipingHint"));
  EXPECT_LT(Distance(AwaitNode("PipingHint", 2).Position(), Get("Tile02").Position() + Vec3{0.2f, -0.7f}), 0.01f);
  Turn("Tile02");
  EXPECT_FALSE(FindActive("PipingHint"));
}

TEST_F(PipingTest, ReleaseCancelsTheEndingAndSkippingEndsOnce) {
  Start(0);
  SolvePiping(*this, *puzzle->self);
  // The ending of level 0 is still pending here, and the Release inside Start has to cancel it.
  // The four seconds that follow are longer than a piping ending takes.
  Start(1);
  Wait(4);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(LampShines());

  puzzle->GameOverEditor();
  SolvePiping(*this, *puzzle->self);
  Wait(4);
  EXPECT_EQ(ends, 1);
}

class DamagedPiping : public Damaged<PipingTest> {
 protected:
  DamagedPiping()
      : Damaged("levels/piping.json",
                R"({"number": 1, "board": "board_green", "rows": ["╶ ─ ┐ . .", ". . │ . .", ". . └ ─ ╴"]})") {}
};

// The level test above sees the ending within 0.25 + 2.4 + 0.4 = 3.05 seconds or so after the
// solving, so 3.1 is just enough.
TEST_P(DamagedPiping, AreRefusedAndTheSoundLevelIsPlayed) { ExpectRefusedAndSolvable(SolvePiping, 3.1); }

// The faults count rows from 0 but cells from 1. OffTheBoard ends in a bend whose upper arm leaves
// the board. ApartFromTheBattery holds a closed ring of four bends, where no end is loose, so it
// can be found only by following the wire from the battery.
INSTANTIATE_TEST_SUITE_P(
    Levels, DamagedPiping,
    testing::Values(
        DamagedLevel{"TooFewRows", R"({"board": "board_green", "rows": ["╶ ─ ┐ . .", ". . └ ─ ╴"]})",
                     ".rows holds 2 rows, not 3"},
        DamagedLevel{"ShortRow", R"({"board": "board_green", "rows": ["╶ ─ ┐ .", ". . │ . .", ". . └ ─ ╴"]})",
                     ".rows[0] holds 4 cells, not 5"},
        DamagedLevel{"RowInNumbers", R"({"board": "board_green", "rows": [1, 2, 3]})", ".rows[0] is not a text"},
        DamagedLevel{"NoSuchTile", R"({"board": "board_green", "rows": ["╶ ─ ┐ . .", ". . x . .", ". . └ ─ ╴"]})",
                     R"(.rows[1] has "x" in cell 3, which is no tile)"},
        DamagedLevel{"NoBoard", R"({"rows": ["╶ ─ ┐ . .", ". . │ . .", ". . └ ─ ╴"]})",
                     ".board is missing, which names no picture"},
        DamagedLevel{"UnknownBoard", R"({"board": "", "rows": ["╶ ─ ┐ . .", ". . │ . .", ". . └ ─ ╴"]})",
                     R"(.board is "", which names no picture)"},
        DamagedLevel{"TwoBatteries", R"({"board": "board_green", "rows": ["╶ ─ ┐ . .", ". . │ . .", ". . └ ─ ╶"]})",
                     ".rows holds 2 battery ends ╶ and 0 lamp ends ╴, not one of each"},
        DamagedLevel{"LooseEnd", R"({"board": "board_green", "rows": ["╶ ─ ┐ . .", ". . │ . .", ". . . ─ ╴"]})",
                     ".rows[1] leaves a wire loose in cell 3"},
        DamagedLevel{"OffTheBoard", R"({"board": "board_green", "rows": ["╶ ─ ┘ . .", ". . │ . .", ". . └ ─ ╴"]})",
                     ".rows[0] leaves a wire loose in cell 3"},
        DamagedLevel{"ApartFromTheBattery",
                     R"({"board": "board_green", "rows": ["╶ ─ ╴ ┌ ┐", ". . . └ ┘", ". . . . ."]})",
                     ".rows[0] has a wire in cell 4 that the battery does not reach"},
        DamagedLevel{"NothingToTurn", R"({"board": "board_green", "rows": ["╶ ╴ . . .", ". . . . .", ". . . . ."]})",
                     ".rows holds no tile to turn"}),
    NameOf);

}  // namespace
