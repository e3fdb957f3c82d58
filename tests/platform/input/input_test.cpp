/*
 * Feeds raw fingers to the input system and checks which node a gesture belongs to, which collider
 * is picked and when overlaps are reported. The fixture writes starts and ends down as text, so
 * order and target are compared in one step. Colliders are placed in world units and touched
 * through PixelOf, which needs the camera made in the constructor.
 */
#include <gmock/gmock.h>

#include "platform/input/collider.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"
#include "support/harness.h"
#include "support/on_screen.h"

namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
 protected:
  InputTest() {
    Stage::ActiveScene().Child("Camera").Add<Camera>();
    Gestures::Started() += [this](const Gesture& gesture) { Note("start", gesture); };
    Gestures::Ended() += [this](const Gesture& gesture) { Note("end", gesture); };
  }

  static Collider& AddArea(const char* name, Vec3 position, Outline shape = Outline::Box({2, 2})) {
    return Stage::ActiveScene().Child(name, position).Add<Collider>(std::move(shape));
  }

  void Note(const std::string& what, const Gesture& gesture) {
    // A gesture that begins over empty space has no picked node and is noted as "nothing".
    seen.push_back(what + " " + (gesture.picked ? gesture.picked->name : "nothing"));
  }

  std::vector<std::string> seen;
  // Declared last, so it is destroyed first, while seen can still take a note.
  Harness harness;
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen) {
  // Both taps are fed before any frame is stepped, so a reader of the finger's latest state alone
  // would see none of them.
  for (int i = 0; i < 2; ++i) {
    Input::FeedFingerDown(0, {5, 5});
    Input::FeedFingerUp(0);
  }
  harness.Step(5);
  EXPECT_THAT(seen, ElementsAre("start nothing", "end nothing", "start nothing", "end nothing"));
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, AGestureKeepsItsNodeAndIgnoresASecondFinger) {
  Node& sponge = AddArea("sponge", {-3, 0}).GetNode();
  const Node& bucket = AddArea("bucket", {3, 0}).GetNode();

  harness.Down(PixelOf(sponge));
  // Hiding the node, pressing a second finger and moving over the bucket all leave the gesture
  // with the sponge, and cancelling still ends it once.
  sponge.Hide();
  harness.Down(PixelOf(bucket), 1);
  harness.Up(1);
  harness.Move(PixelOf(bucket));
  Input::CancelFingers();
  harness.Step();

  EXPECT_THAT(seen, ElementsAre("start sponge", "end sponge"));
}

TEST_F(InputTest, AClaimedFingerNeverReachesTheWorld) {
  Input::SetFingerClaim([](const Finger& finger) { return finger.position.x < 100; });
  // The claim is decided where the finger goes down, at x 50; leaving the claimed strip does not
  // hand the finger back.
  harness.Drag({50, 50}, {500, 50});
  EXPECT_TRUE(seen.empty());
}

TEST_F(InputTest, PicksByPriorityThenSizeThenNearness) {
  AddArea("floor", {0, 0}, Outline::Box({12, 8}));
  AddArea("zone", {0, 0}, Outline::Box({1, 1})).pickable = false;
  AddArea("left", {-0.5f, 0}, Outline::Circle(1));
  AddArea("right", {0.5f, 0}, Outline::Circle(1));
  AddArea("panel", {4, 0}, Outline::Box({3, 30})).priority = 1;
  AddArea("flat", {-4, 0}).GetNode().SetScale(0);

  // At 0.2 both circles are hit, and the right one's centre is nearer, 0.3 against 0.7. At (1.4,
  // 0.9) both are out of reach, which leaves the floor. The zone can't be picked, and the flat
  // area has no size to hit.
  const std::pair<Vec2, const char*> cases[] = {
      {{0.2f, 0}, "right"}, {{-0.2f, 0}, "left"}, {{1.4f, 0.9f}, "floor"}, {{4, 0}, "panel"}, {{-4, 0}, "floor"}};
  for (const auto& [point, name] : cases) {
    harness.Tap(PixelOf(point));
    EXPECT_EQ(seen.back(), std::string("end ") + name);
  }
}

TEST_F(InputTest, ALineMeetsTheNearestColliderOfItsLayers) {
  Collider& far = AddArea("far", {6, 0});
  far.GetNode().layer = 3;
  const Collider& near = AddArea("near", {3, 0}, Outline::Circle(0.5f));

  EXPECT_EQ(Colliders::FirstOnLine({0, 0}, {9, 0}), &near);
  EXPECT_EQ(Colliders::FirstOnLine({0, 0}, {9, 0}, Colliders::Only(3)), &far);
  // A line that starts inside a collider meets it too. The next one ends at 2.4, short of the near
  // circle, which begins at 2.5.
  EXPECT_EQ(Colliders::FirstOnLine({6, 0}, {6.1f, 0}), &far);
  EXPECT_EQ(Colliders::FirstOnLine({0, 0}, {2.4f, 0}), nullptr);
}

TEST_F(InputTest, OverlapsAreReportedUntilTheOtherLeavesOrHides) {
  Collider& coat = AddArea("coat", {0, 0});
  Node& hook = AddArea("hook", {0, 0}, Outline::Box({0.2f, 0.2f})).GetNode();
  int overlaps = 0;
  int departures = 0;
  coat.Overlapping += [&](Collider&) { ++overlaps; };
  coat.Left += [&](Collider&) { ++departures; };

  // Five reports in 0.11 seconds fit one every 0.02 seconds.
  harness.Wait(0.11);
  hook.SetX(1.2f);
  harness.Wait(0.1);
  EXPECT_EQ(overlaps, 5);
  EXPECT_EQ(departures, 1);

  // The half widths are 1 and 0.1, so the two touch up to 1.1 apart: 1.2 was a departure, and 1.05
  // overlaps again. Hiding the hook then counts as the second departure.
  hook.SetX(1.05f);
  harness.Wait(0.1);
  hook.Hide();
  harness.Wait(0.1);
  EXPECT_EQ(departures, 2);
}

}  // namespace
