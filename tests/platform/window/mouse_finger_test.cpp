/*
 * Feeds a mouse finger the presses, moves, releases and checks that a window would give it, and
 * compares the gestures that come out. Tell translates each word of a story into one call and then
 * runs a frame. The gesture handlers write what started or ended, and on which node, into seen. A
 * story passes if its touches match and no finger is left down.
 */
#include <gmock/gmock.h>

#include "platform/input/collider.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"
#include "platform/window/mouse_finger.h"
#include "support/harness.h"
#include "support/on_screen.h"

namespace {

// What the window tells the mouse finger, one step a frame. "wrong" is a check at which the window library believes
// the button down while it is up; "held" one at which both know it down; "idle" one at which both know it up.
struct Story {
  const char* name;
  std::vector<std::string> steps;
  std::vector<std::string> gestures;
};

class MouseFingerTest : public testing::TestWithParam<Story> {
 protected:
  MouseFingerTest() {
    Stage::ActiveScene().Child("Camera").Add<Camera>();
    // Large enough for the touches near the middle of the screen to land on it, so a gesture that
    // misses shows up as "nothing".
    Stage::ActiveScene().Child("coat").Add<Collider>(Outline::Box({4, 4}));
    Gestures::Started() += [this](const Gesture& gesture) { Note("start", gesture); };
    Gestures::Ended() += [this](const Gesture& gesture) { Note("end", gesture); };
  }

  void Note(const std::string& what, const Gesture& gesture) {
    seen.push_back(what + " " + (gesture.picked ? gesture.picked->name : "nothing"));
  }

  void Tell(const std::string& step) {
    // Pixels from the bottom left, as the window gives them.
    const Vec2 pixel = Display::Size() / 2 + Vec2(seen.size() * 3.0f, 0);
    if (step == "press") finger.Press(pixel);
    if (step == "move") finger.Move(pixel + Vec2(10, 10));
    if (step == "release") finger.Release(pixel);
    if (step == "cancel") {
      // Cancelling is told to both sides: the input drops its fingers, and the mouse finger learns
      // that its touch is over.
      Input::CancelFingers();
      finger.Cancel();
    }
    if (step == "wrong") finger.Check(true, false, pixel);
    if (step == "held") finger.Check(true, true, pixel);
    if (step == "idle") finger.Check(false, false, pixel);
    harness.Step();
  }

  std::vector<std::string> seen;
  MouseFinger finger;
  Harness harness;
};

TEST_P(MouseFingerTest, EachPressOfTheButtonIsOneTouch) {
  for (const std::string& step : GetParam().steps) Tell(step);
  // Gives the last end time to arrive, and a touch too many time to show.
  harness.Step(2);
  EXPECT_EQ(seen, GetParam().gestures);
  EXPECT_TRUE(Input::AllFingers().empty());
}

const std::vector<std::string> kOneTouch = {"start coat", "end coat"};
const std::vector<std::string> kTwoTouches = {"start coat", "end coat", "start coat", "end coat"};

// One wrong check may only mean that the release is on its way, so it must not make a second
// touch. After a cancel, two in a row settle that the button is up, and a held, release or press
// that follows counts as a new touch. If the checks after the cancel say held from the start, it
// is still the old press, and no new touch begins. The empty first argument leaves the test names
// without a prefix.
INSTANTIATE_TEST_SUITE_P(
    , MouseFingerTest,
    testing::Values(
        Story{"ReleaseLostOutsideTheWindow", {"press", "move", "wrong", "wrong", "move", "idle"}, kOneTouch},
        Story{"ReleaseStillOnItsWay", {"press", "move", "wrong", "release", "idle", "idle"}, kOneTouch},
        Story{"DragAfterTheWindowWasHiddenWithTheButtonDown",
              {"press", "cancel", "wrong", "wrong", "held", "move", "release"},
              kTwoTouches},
        Story{"TapAfterTheWindowWasHiddenWithTheButtonDown",
              {"press", "cancel", "wrong", "wrong", "release", "idle"},
              kTwoTouches},
        Story{"PressThatArrivesAfterAll", {"press", "cancel", "wrong", "wrong", "press", "release"}, kTwoTouches},
        Story{"ButtonHeldThroughACancel", {"press", "cancel", "held", "held", "move", "release"}, kOneTouch}),
    [](const auto& each) { return each.param.name; });

}  // namespace
