/*
 * Checks the tweens that move nodes, colours, fields and plain numbers over time, and the delays,
 * chains and scopes built on them. A test starts tweens, steps the harness and compares the values
 * reached and the notes left by callbacks. The frame is a sixtieth of a second, so exact step
 * counts show on which frame a tween ends. Tweens belong to a node or a component, and much here
 * turns on who owns one and on which channels two of them share.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/motion/tween_scope.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives Tint and Fade a colour to work on, and Field two separate members to tell apart.
struct Lamp : Component {
  Color color;
  float glow = 0;
  float heat = 0;
};

class TweenTest : public testing::Test {
 protected:
  // The action keeps its own copy of the text. Notes stand in the order in which the callbacks
  // ran, which many tests rely on.
  Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  Harness harness;
  Node& node = Stage::ActiveScene().Child("Thing");
  std::vector<std::string> notes;
};

TEST(EaseTest, CurvesRunWithoutJumpsThroughTheirKnownPoints) {
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},     {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},   {Ease::InOutQuad, 0.125f},
      {Ease::InOutSine, 0.146f}, {Ease::OutExpo, 0.823f},    {Ease::InOutExpo, 0.0156f}, {Ease::OutBack, 0.817f},
      {Ease::OutBounce, 0.473f}, {Ease::InOutBounce, 0.117f}};
  for (const auto& [ease, share] : atAQuarter) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(ApplyEase(ease, 0.25f), share, 0.001f);
    // Neighbouring samples are 0.001 apart in time, so a jump where two pieces of a curve meet
    // would exceed the 0.01 allowed.
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(ApplyEase(ease, i / 1000.0f), ApplyEase(ease, (i + 1) / 1000.0f), 0.01f);
  }
}

TEST_F(TweenTest, EasesOutAfterItsDelayAndLandsExactly) {
  node.SetLocalPosition({0.7f, 2, 3});
  const Tween tween = Tweens::MoveLocalX(node, 0.1f, 1).After(0.5f).WhenDone(Note("done"));
  harness.Step(29);
  EXPECT_EQ(node.LocalPosition().x, 0.7f);
  harness.Step(31);
  // After 60 steps the tween is half-way, behind its delay of 30. The default ease has covered 1 -
  // 0.5² = 0.75, and 0.7 - 0.6 * 0.75 = 0.25.
  EXPECT_NEAR(node.LocalPosition().x, 0.25f, 1e-4f);
  harness.Step(29);
  EXPECT_TRUE(tween);
  harness.Step();
  // Compared exactly: the end is the goal itself and not a sum of steps, and the other axes keep
  // their values.
  EXPECT_EQ(node.LocalPosition(), Vec3(0.1f, 2, 3));
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_FALSE(tween);
  // The handle outlives its tween, and calls on it must still be accepted.
  tween.Yoyo().Kill();
}

TEST_F(TweenTest, SpeedGivesTheTimeFromTheWorldDistance) {
  Node& child = node.SetScale(2).Child("Child", {0.5f, 0});
  // The parent's scale puts the child at (1, 0) in the world. The way to (4, 4) is 5 units, which
  // takes 2 s or 120 steps at 2.5 a second.
  const Tween tween = Tweens::Move(child, {4, 4}, Pace::Speed(2.5f));
  harness.Step(119);
  EXPECT_TRUE(tween);
  harness.Step();
  EXPECT_FALSE(tween);
  EXPECT_EQ(child.LocalPosition(), Vec3(2, 2));
}

TEST_F(TweenTest, OneOfNoLengthOrDistanceCompletesEvenWhileTimeStands) {
  Clock::SetScale(0);
  Tweens::MoveY(node, -5, 0).WhenDone(Note("no length"));
  // The node already stands at x = 0, so the speed gives a time of zero.
  Tweens::MoveX(node, 0, Pace::Speed(3)).WhenDone(Note("no distance"));
  harness.Step();
  EXPECT_EQ(node.Position().y, -5);
  EXPECT_THAT(notes, ElementsAre("no length", "no distance"));
}

TEST_F(TweenTest, TurnTakesTheShortWayAndTurnByAllOfIt) {
  Tweens::Turn(node.SetLocalAngle(350), 30, 1).Linear();
  harness.Wait(0.5);
  // From 350 to 30 the short way is 40 degrees forward through 0, so half of it ends at 10.
  EXPECT_NEAR(node.LocalAngle(), 10, 0.01f);
  harness.Wait(0.5);
  EXPECT_EQ(node.LocalAngle(), 30);
  Tweens::TurnBy(node, -360, 1).Linear();
  harness.Wait(0.25);
  EXPECT_NEAR(node.LocalAngle(), 300, 0.01f);
}

TEST_F(TweenTest, LoopsRepeatOrComeBack) {
  Tweens::Scale(node, 3, 0.5f).Linear().Yoyo(2).WhenDone(Note("back"));
  const Tween endless = Tweens::MoveX(node, 4, 1).Linear().Repeat();
  harness.Wait(0.75);
  // The first half-second went out to 3, and half of the way back is 2.
  EXPECT_NEAR(node.Scale().x, 2, 1e-3f);
  harness.Wait(9.5);
  EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
  // Ten whole rounds and a quarter have passed, which leaves x at a quarter of 4.
  EXPECT_NEAR(node.Position().x, 1, 1e-3f);
  EXPECT_THAT(notes, ElementsAre("back"));
  EXPECT_TRUE(endless);
}

TEST_F(TweenTest, NewerWinsEvenWhenBothStartInEveryFrame) {
  node.SetScale(0);
  for (int frame = 0; frame < 180; ++frame) {
    Tweens::Scale(node, 0, 1);
    // Each frame this one starts from the present scale and covers 1 - (59/60)², about 3%, of what
    // is left before the next pair replaces it. After 180 frames less than 1% remains, provided
    // the tween towards 0 never gets its turn.
    Tweens::Scale(node, 1, 1);
    harness.Step();
  }
  EXPECT_NEAR(node.Scale().x, 1, 0.01f);
  EXPECT_EQ(Tweens::LiveCount(), 1);
}

TEST_F(TweenTest, DisplacedTweenKeepsItsOtherChannelsAndStillReportsItsEnd) {
  auto& lamp = node.Add<Lamp>();
  Tweens::Move(node, {8, 8}, 2);
  Tweens::Tint(lamp, kClear, 2);
  Tweens::Field<&Lamp::glow>(lamp, 8, 2).WhenDone(Note("old glow"));
  Tweens::Field<&Lamp::heat>(lamp, 8, 2);
  harness.Wait(0.5);
  // Takes over x alone, so the older move still brings y to 8. In the same way Fade takes only the
  // alpha from the tint, and the new glow leaves the heat running.
  Tweens::MoveLocalX(node, -1, 0.5f);
  Tweens::Fade(lamp, 0.5f, 0.5f);
  Tweens::Field<&Lamp::glow>(lamp, -1, 0.5f);
  harness.Wait(1.5);
  EXPECT_EQ(node.Position(), Vec3(-1, 8));
  EXPECT_EQ(lamp.color, kBlack.WithAlpha(0.5f));
  EXPECT_EQ(lamp.glow, -1);
  EXPECT_EQ(lamp.heat, 8);
  EXPECT_THAT(notes, ElementsAre("old glow"));
}

TEST_F(TweenTest, NumbersOfOneOwnerOverlap) {
  float speed = 0;
  Tweens::Number(node, 0, 10, 2, [&](float value) { speed = value; });
  // Unlike moves of one node, numbers do not displace each other. Both write to speed, and the one
  // started later writes last while it runs.
  Tweens::Number(node, 0, 1 / 6.0f, 1, [&](float value) { speed = value; });
  harness.Wait(1);
  EXPECT_EQ(speed, 1 / 6.0f);
  harness.Wait(1);
  EXPECT_EQ(speed, 10);
}

TEST_F(TweenTest, ShakeLeavesTheScaleAsItWasEvenWhenCutShort) {
  Tweens::ShakeScale(node, 0.5f, 0.1f, 3);
  harness.Step(5);
  EXPECT_GT(node.Scale().x, 1.05f);
  // Starts while the scale is still off its rest. Taking that scale as the one to return to would
  // leave the node too large.
  Tweens::ShakeScale(node, 0.5f, 0.1f, 3);
  harness.Wait(0.5);
  EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
}

TEST_F(TweenTest, GoesOnWhileHiddenAndDiesWithItsOwner) {
  Node& other = Stage::ActiveScene().Child("Other");
  auto& lamp = other.Add<Lamp>();
  Tweens::MoveX(node.Hide(), 4, 1).Linear().WhenDone(Note("move"));
  // The chain belongs to node though it moves other, so destroying node at 0.5 s must stop it
  // before its step at 0.75 s.
  Tweens::Chain(node).Wait(0.75f).Then(Tweens::MoveX(other, 1, 0.1f));
  Tweens::RealDelay(lamp, 1, Note("delay"));
  harness.Wait(0.5);
  EXPECT_NEAR(node.Position().x, 2, 1e-3f);
  node.Destroy();
  lamp.DestroyComponent();
  harness.Wait(1);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(other.Position().x, 0);
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayThrowKillEverythingAndStartAnew) {
  Tweens::GameDelay(node, 0, [] { throw std::runtime_error("broken callback"); });
  Tweens::GameDelay(node, 0, [&] {
    // Runs while the due delays are being worked through. "killed" is due in the same step and
    // must no longer run, and the hundred new ones must wait for the next step even with a delay
    // of 0.
    Tweens::KillAll();
    for (int i = 0; i < 100; ++i) Tweens::GameDelay(node, 0, Note("new"));
  });
  Tweens::GameDelay(node, 0, Note("killed"));
  harness.Step();
  EXPECT_THAT(notes, IsEmpty());
  harness.Step();
  EXPECT_EQ(notes, std::vector<std::string>(100, "new"));
  EXPECT_EQ(harness.journal.Count("error", "broken callback"), 1);
}

TEST_F(TweenTest, KillOnANodeSparesItsDelaysAndItsChildren) {
  Tweens::Scale(node, 2, 1).WhenDone(Note("scale"));
  Tweens::Fade(node.Add<Lamp>(), 0, 1).WhenDone(Note("fade"));
  Tweens::Scale(node.Child("Child"), 2, 1).WhenDone(Note("child"));
  Tweens::GameDelay(node, 1, Note("delay"));
  // Reaches the node's own tween and that of its component. The child's tween and the plain delay
  // go on.
  Tweens::KillOn(node);
  harness.Wait(1);
  EXPECT_THAT(notes, ElementsAre("child", "delay"));
}

TEST_F(TweenTest, OnlyRealDelaysRunThroughAPause) {
  // PauseAll stops even this one in real time. Once resumed, it runs while the clock stands at 0,
  // and the chain and the game delay wait for the clock.
  Tweens::MoveX(node, 1, 1).InRealTime().WhenDone(Note("move"));
  Tweens::Chain(node).Wait(1).Call(Note("chain"));
  Tweens::GameDelay(node, 1, Note("game"));
  Tweens::RealDelay(node, 1, Note("real"));
  const std::vector<Tween> paused = Tweens::PauseAll();
  Clock::SetScale(0);
  harness.Wait(2);
  EXPECT_THAT(notes, ElementsAre("real"));
  for (const Tween& tween : paused) tween.Resume();
  harness.Wait(1);
  EXPECT_THAT(notes, ElementsAre("real", "move"));
  Clock::SetScale(1);
  harness.Wait(1);
  EXPECT_THAT(notes, ElementsAre("real", "move", "chain", "game"));
}

TEST_F(TweenTest, ChainPlaysItsStepsInTurnWithoutLosingTimeBetweenThem) {
  const Tween chain = Tweens::Chain(node)
                          .Call(Note("first"))
                          .Then(Tweens::MoveX(node, 4, 0.11f))
                          .With(Tweens::Scale(node, 2, 0.305f))
                          .Wait(0.195f)
                          .Then(Tweens::MoveX(node, 0, 0.5f).Linear())
                          .WhenDone(Note("done"));
  // The two parallel tweens take as long as the longer, 0.305 s, and the wait brings it to 0.5 s.
  // The last move is then half-way at 0.75 s. Since 0.305 s is no whole number of frames, the part
  // of a frame left over must pass to the next step.
  harness.Wait(0.75);
  EXPECT_NEAR(node.Position().x, 2, 1e-3f);
  EXPECT_EQ(node.Scale().x, 2);
  EXPECT_THAT(notes, ElementsAre("first"));
  harness.Wait(0.25);
  EXPECT_THAT(notes, ElementsAre("first", "done"));
}

TEST_F(TweenTest, ChainKilledFromInsideGoesNoFurther) {
  // Declared before it is assigned, because the callback reaches the handle by reference when the
  // chain runs.
  Tween chain;
  chain = Tweens::Chain(node).Call([&] { chain.Kill(); }).Call(Note("next")).WhenDone(Note("done"));
  harness.Step(2);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, ScopeCancelsWhatIsUnderItsRootAndNothingElse) {
  auto& scope = node.Add<TweenScope>();
  Node& deep = node.Child("Panel").Child("Button");
  Tweens::MoveX(deep, 4, 1).WhenDone(Note("move"));
  Tweens::RealDelay(deep.Add<Lamp>(), 1, Note("delay"));
  Tweens::RealDelay(Stage::ActiveScene(), 1, Note("outside"));
  scope.Cancel();
  // Started after the cancel, so it must run: a scope does not block later tweens under its root.
  Tweens::RealDelay(deep, 1, Note("next visit"));
  harness.Wait(1);
  EXPECT_EQ(deep.Position().x, 0);
  EXPECT_THAT(notes, ElementsAre("outside", "next visit"));
}

TEST_F(TweenTest, HidingAScreenLandsItsTidyingTweensAndStopsTheRest) {
  node.Add<TweenScope>();
  Node& car = node.Child("Car");
  Node& panel = node.Child("Panel");
  Tweens::MoveX(car, 4, 1).Linear().WhenDone(Note("car"));
  harness.Wait(0.5);
  // Starts in the same frame as the hiding, with no step between, and is therefore put at its goal
  // at once. The car's move, already under way, stays at its half-way point. Neither calls its
  // WhenDone.
  Tweens::MoveY(panel, 8, 1).WhenDone(Note("panel"));
  Tweens::RealDelay(node, 0.1f, Note("delay"));
  node.Hide();
  harness.Wait(1);
  EXPECT_NEAR(car.Position().x, 2, 1e-3f);
  EXPECT_EQ(panel.Position().y, 8);
  EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
