/*
 * Puts an Animator beside the fixture's rig and steers it by named settings and triggers, then
 * reads its state, the animation on the rig and a counter fed by the "half" event. The shared
 * wiring makes "Lower" fall back to "Idle", while "Reach" has no follower and holds. Harness waits
 * move time on between the steps.
 */
#include "platform/motion/animator.h"

#include "rig_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public RigFixture {
 protected:
  AnimatorTest() {
    animator.Loop("Idle").Once("Lower", "Idle").Once("Reach");
    animator.When("stroke", 1, "Lower", {"Idle", "Lower"}).WhenTriggered("reach", "Reach");
    animator.OnEvent("half", [this] { ++strokes; });
  }

  Animator& animator = node.Add<Animator>();
  int strokes = 0;
};

TEST_F(AnimatorTest, EachSettingPlaysOneStrokeButDoesNotRestartARunningOne) {
  animator.SetInt("stroke", 0);
  EXPECT_EQ(rig.Animation(), "Idle");
  animator.SetInt("stroke", 1);
  harness.Wait(0.75);
  // "half" lies at 0.5 s and has been counted by now. A restart here would reach it again within
  // the wait and make the count 2.
  animator.SetInt("stroke", 1);
  harness.Wait(3);
  EXPECT_EQ(strokes, 1);
  EXPECT_EQ(rig.Animation(), "Idle");
  animator.SetBool("stroke", true);
  harness.Wait(3);
  EXPECT_EQ(strokes, 2);
}

TEST_F(AnimatorTest, RuleAppliesOnlyFromItsStatesAndALastStateHolds) {
  animator.Trigger("reach");
  animator.SetInt("stroke", 1);
  harness.Wait(3);
  EXPECT_EQ(animator.State(), "Reach");
  EXPECT_EQ(strokes, 0);
}

TEST_F(AnimatorTest, EventOnTheLastFrameMayChooseAnotherState) {
  // "down" lies at 1 s, the very end of "Lower", where the fall back to "Idle" is also due. The
  // handler's choice must win.
  animator.OnEvent("down", [&] { animator.Trigger("reach"); });
  animator.SetInt("stroke", 1);
  harness.Wait(3);
  EXPECT_EQ(rig.Animation(), "Reach");
}

TEST_F(AnimatorTest, DisablingFreezesAndEnablingStartsAfresh) {
  animator.SetInt("stroke", 1);
  harness.Wait(0.25);
  const Vec3 hand = rig.BonePosition("hand");
  animator.SetEnabled(false);
  animator.Trigger("reach");
  harness.Wait(3);
  EXPECT_EQ(rig.BonePosition("hand"), hand);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.State(), "Idle");

  node.Hide();
  // The first stroke was cut off at 0.25 s, before "half", so the one counted below comes from
  // this setting, made while hidden.
  animator.SetInt("stroke", 1);
  node.Show();
  harness.Wait(1);
  EXPECT_EQ(strokes, 1);
}

TEST_F(AnimatorTest, WithoutARigStatesRunTheirActions) {
  int shown = 0;
  auto& panel = node.Child("Panel").Add<Animator>().Once("Away").Once("Open").WhenTriggered("Show", "Open");
  panel.OnEnter("Open", [&] { ++shown; });
  panel.Trigger("Show");
  panel.Trigger("Show");
  EXPECT_EQ(shown, 2);
}

TEST_F(AnimatorTest, WiringMistakesAreLogged) {
  animator.Loop("Dance").OnEvent("clap", [] {}).WhenTriggered("jump", "Jump");
  animator.Trigger("jump");
  animator.Trigger("sing");
  EXPECT_THAT(harness.journal.Errors(),
              ElementsAre(HasSubstr("Dance"), HasSubstr("clap"), HasSubstr("Jump"), HasSubstr("sing")));
  EXPECT_EQ(animator.State(), "Idle");
}

}  // namespace
