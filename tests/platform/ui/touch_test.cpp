/*
 * Checks which visual takes a finger, what its listeners hear and what is left for the world
 * behind the interface. Buttons add their names to one shared text, which TapAt empties as it
 * returns it, so that each check concerns a single tap. Spy does the same for the calls of its
 * listener interfaces. Several tests go on to drag, cancel, hide or destroy while a finger is
 * still down.
 */
#include "platform/input/gestures.h"
#include "platform/ui/touch/hit_test.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/visuals/clip.h"

namespace ui {
namespace {

struct Spy final : Component, PressListener, TapListener, DragListener {
  void OnPress(const Pointer&) override { heard += "press "; }
  void OnRelease(const Pointer&) override { heard += "release "; }
  void OnTap(const Pointer&) override { heard += "tap "; }
  void OnDragBegin(const Pointer&) override { heard += "begin "; }
  void OnDrag(const Pointer&) override { heard += "drag "; }
  void OnDragEnd(const Pointer&) override { heard += "end "; }

  std::string heard;
};

class UiTouch : public UiFixture {
 protected:
  Button& AddNamedButton(Node& parent, const std::string& name, Vec2 offset = {}) {
    Button& button = AddSquare(parent, offset).Add<Button>();
    button.tapped += [this, name] { taps += name; };
    return button;
  }

  std::string TapAt(float x, float y) {
    game.Tap(Pixel(x, y));
    return std::exchange(taps, {});
  }

  std::string taps;
};

TEST_F(UiTouch, AButtonIsTappedOnlyByAFingerThatLandsAndLiftsOnIt) {
  Button& button = AddNamedButton(canvas, "a");
  AddSquare(button.GetNode(), {70, 0}, 40);
  // The child covers 50 to 90, so this finger is outside the button's own square, and the tap is
  // passed up from the child to the button.
  EXPECT_EQ(TapAt(80, 0), "a");

  game.Down(Pixel(-40, 0));
  EXPECT_TRUE(button.IsPressed());
  // Leaving the starting point by 80 pixels does not spoil the tap, as long as the finger is
  // lifted on the button and nothing above it listens for drags.
  game.Move(Pixel(40, 30));
  game.Up();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(std::exchange(taps, {}), "a");

  // The first drag lifts off the button and the second lands off it. Neither is a tap, and nor is
  // a touch that is cancelled.
  game.Drag(Pixel(0, 0), Pixel(0, 200));
  game.Drag(Pixel(0, 200), Pixel(0, 0));
  game.Down(Pixel(0, 0));
  Input::CancelFingers();
  game.Step();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(taps, "");
}

TEST_F(UiTouch, TheFrontmostVisualTakesTheFinger) {
  Stage::ActiveScene().Child("Camera").Add<Camera>();
  AddNamedButton(canvas, "early");
  AddNamedButton(canvas, "late");
  Node& above = AddNamedButton(AddCanvas(Stage::Persistent(), "Above", Canvas::Mode::Overlay, 1), "above").GetNode();
  AddNamedButton(AddCanvas(Stage::ActiveScene(), "Hud", Canvas::Mode::InCamera, 99), "hud", {300, 0});
  AddNamedButton(AddCanvas(Stage::ActiveScene(), "Low", Canvas::Mode::InCamera, 5), "low", {300, 0});
  AddLabel(canvas, "Caption", "in front", 20);

  EXPECT_EQ(TapAt(0, 0), "above");
  above.SetScale(0);
  // A scale of zero takes the front button out of the way. The caption is drawn over "late" but
  // lets the finger through.
  EXPECT_EQ(TapAt(0, 0), "late");
  // The canvases in the camera are 1777.78 units wide on 800 pixels, so their offset of 300 is 135
  // pixels. There order 99 beats order 5, yet any square on the overlay canvas comes before both.
  EXPECT_EQ(TapAt(135, 0), "hud");
  AddSquare(canvas, {135, 0});
  EXPECT_EQ(TapAt(135, 0), "");
}

TEST_F(UiTouch, GroupsAndClipsDecideWhatReachesAButtonAndTheWorld) {
  int worldTouches = 0;
  Gestures::Started() += [&](const Gesture&) { ++worldTouches; };
  Node& window = AddBox(canvas, "Window", Centred({}, {60, 60}));
  AlphaGroup& group = window.Add<AlphaGroup>();
  window.Add<Clip>();
  const Node& button = AddNamedButton(window, "a").GetNode();

  group.alpha = 0;
  // Being invisible does not keep the button from being touched.
  EXPECT_EQ(TapAt(20, 0), "a");
  EXPECT_TRUE(ui::IsTouchable(button));
  group.interactable = false;
  // A group that is not interactable silences the button but still takes the finger, so the world
  // hears nothing.
  EXPECT_EQ(TapAt(20, 0), "");
  EXPECT_FALSE(ui::IsTouchable(button));
  EXPECT_EQ(worldTouches, 0);

  group.interactable = true;
  // The button reaches to 50 but its clip only to 30, so this touch goes to the world. The next
  // one does too, as the group then lets touches through.
  EXPECT_EQ(TapAt(40, 0), "");
  group.blocksTouches = false;
  EXPECT_EQ(TapAt(20, 0), "");
  EXPECT_FALSE(ui::IsTouchable(button));
  EXPECT_EQ(worldTouches, 2);
}

TEST_F(UiTouch, ADragAboveTakesTheTapFromAButton) {
  Node& strip = AddSquare(canvas, {}, 400);
  Spy& spy = strip.Add<Spy>();
  Button& button = AddNamedButton(strip, "a");

  game.Drag(Pixel(0, 0), Pixel(5, 0));
  EXPECT_EQ(std::exchange(taps, {}), "a");
  // The strip hears the press although the button lies in front, but the tap goes to the button
  // alone. Five pixels are too few to start a drag.
  EXPECT_EQ(std::exchange(spy.heard, {}), "press release ");

  game.Down(Pixel(0, 0));
  game.Move(Pixel(30, 0));
  EXPECT_FALSE(button.IsPressed());
  // Frames in which the finger rests add no further "drag".
  game.Step(3);
  game.Up();
  EXPECT_EQ(taps, "");
  EXPECT_EQ(spy.heard, "press begin drag release end ");
}

TEST_F(UiTouch, AListenerMayGoAwayUnderTheFinger) {
  Node& doomed = AddSquare(canvas, {-200, 0});
  doomed.Add<Spy>();
  Spy& hidden = AddSquare(canvas, {200, 0}).Add<Spy>();
  game.Down(Pixel(-200, 0), 0);
  game.Down(Pixel(200, 0), 1);
  // Begins a drag on the node that is about to go, so that its destruction has both a press and a
  // drag to clean up.
  game.Move(Pixel(-230, 0), 0);

  doomed.Destroy();
  hidden.GetNode().Hide();
  game.Step();
  game.Move(Pixel(-200, 0), 0);
  game.Up(0);
  game.Up(1);
  // The hidden listener gets its release exactly once, although it was hidden first and its finger
  // lifted later.
  EXPECT_EQ(hidden.heard, "press release ");
}

}  // namespace
}  // namespace ui
