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
    puzzle->Release();
    puzzle->SetLevel(false, level);
    puzzle->HideCurrentLevel();
    Step();
    puzzle->self->Show();
    puzzle->ShowCurrentLevel();
    Step(2);
    journal.Take();
    ends = 0;
  }

  Ref<Manager> puzzle;
  int ends = 0;
};

class CogwheelTest : public PuzzleTest<Workshop::CogwheelManager> {
 protected:
  Node& Spare(int size) { return Get(fmt::format("Tray/cogwheel_{}", size)); }
  TorqueScript* WheelOn(int axis) { return puzzle->Axes().at(axis - 1)->ActiveCogwheel(); }

  void Put(int size, int axis) {
    Drag(PixelOf(Spare(size)), PixelOf(Get(fmt::format("Axis{}", axis))));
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
  Put(4, 1);
  EXPECT_EQ(WheelOn(1)->speed, 0);
  Put(2, 3);
  Put(0, 2);
  EXPECT_EQ(WheelOn(3)->speed, 0);
  Put(3, 1);
  const auto motor = static_cast<float>(2 * puzzle->Speed);
  EXPECT_EQ(WheelOn(1)->speed, motor);
  EXPECT_FLOAT_EQ(WheelOn(3)->speed, motor * 8 / 10);

  Node& fallen = WheelOn(2)->GetNode();
  Tap("Axis2");
  EXPECT_EQ(WheelOn(1)->speed, motor);
  EXPECT_EQ(WheelOn(3)->speed, 0);
  Put(0, 2);  // While it is still falling.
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

class PipingTest : public PuzzleTest<Workshop::PipingManager> {
 protected:
  void Turn(std::string_view tile, int taps = 1) {
    for (int i = 0; i < taps; ++i) {
      Tap(tile);
      Wait(0.25);
    }
  }
  bool IsRight(std::string_view tile) { return Get(tile).Get<PipingInfo>()->RightPosition(); }
  bool LampShines() { return FindActive("Lamp/Glow"); }

  // The edges of tiles at which a wire ends without another going on.
  int LooseEnds() {
    const std::vector<std::vector<float>> armsByType{{0, 180}, {0, 90, 180}, {0, 90}, {0}, {0, 90, 180, 270}};
    std::vector<Vec2> tips;
    for (const PipingInfo* tile : puzzle->self->AllBelow<PipingInfo>()) {
      for (const float arm : armsByType[static_cast<int>(tile->Type())]) {
        tips.push_back(tile->GetNode().LocalToWorld().Apply(Affine::From({}, arm).Apply({1.1f, 0})));
      }
    }
    return static_cast<int>(std::ranges::count_if(tips, [&](Vec2 tip) {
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

  Get("Tile21").SetLocalAngle(89.99f);  // a bend that is right at 0
  Tap("Tile21");
  Turn("Tile21");  // Ignored, in mid-turn.
  Turn("Tile21");
  EXPECT_FALSE(IsRight("Tile21"));
  Turn("Tile21");
  EXPECT_TRUE(IsRight("Tile21"));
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
  Start(1);
  Wait(4);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(LampShines());

  puzzle->GameOverEditor();
  SolvePiping(*this, *puzzle->self);
  Wait(4);
  EXPECT_EQ(ends, 1);
}

}  // namespace
