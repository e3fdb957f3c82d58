/*
 * Works toggles, scroll areas, bars, text fields and debug controls with simulated fingers and
 * keys, and checks their events and their places on screen. The tests build the controls on the
 * fixture's canvas and aim with Pixel, which counts from the middle of the screen with y up. The
 * debug controls are aimed at in raw finger positions instead, from the top left with y down.
 */
#include "platform/scene/clock.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/debug_controls.h"
#include "platform/ui/touch/hit_test.h"
#include "platform/ui/ui_fixture.h"

namespace ui {
namespace {

using UiControls = UiFixture;

TEST_F(UiControls, TogglesFlipAloneAndTakeTurnsInASet) {
  std::string changes;
  const auto addToggle = [&](char name, float x) -> Toggle& {
    Toggle& toggle = AddSquare(canvas, {x, 0}).Add<Toggle>();
    toggle.changed += [&changes, name](bool on) { changes += {name, on ? '+' : '-'}; };
    return toggle;
  };
  Toggle& alone = addToggle('a', -200);
  Node& mark = alone.GetNode().Child("Mark");
  alone.SetMarks(&mark);
  EXPECT_FALSE(mark.IsShown());
  ToggleSet& set = canvas.Add<ToggleSet>();
  addToggle('b', 0).Join(set);
  addToggle('c', 200).Join(set);

  for (const float x : {-200, -200, -200, 0, 0, 200}) game.Tap(Pixel(x, 0));
  alone.SetOn(true);
  // The second tap on b is silent because a set keeps its chosen toggle on. The tap on c first
  // turns b off. SetOn(true) adds nothing, as the lone toggle is on already.
  EXPECT_EQ(changes, "a+a-a+b+b-c+");
  EXPECT_TRUE(mark.IsShown());
}

TEST_F(UiControls, AScrollAreaFollowsGlidesAndSpringsBackWhilePaused) {
  Clock::SetScale(0);
  ScrollArea& area = AddScrollArea(canvas, "Pages", Axis::Horizontal, 2800);
  game.Down(Pixel(300, 0));
  for (int x = 280; x >= 80; x -= 20) game.Move(Pixel(x, 0));
  // The finger travels 220 pixels, but the first 20 only start the drag. The other 200 are a tenth
  // of the 2000 by which the content of 2800 exceeds the view of 800.
  EXPECT_NEAR(area.Position(), 0.1f, 1e-4f);
  game.Up();
  EXPECT_LT(area.Velocity().x, -200);
  game.Wait(4);
  EXPECT_GT(area.Position(), 0.2f);
  EXPECT_EQ(area.Velocity(), Vec2{});

  area.SetPosition(1);
  EXPECT_THAT(area.content->ScreenBounds().max, IsAt(800, 600));
  game.Drag(Pixel(300, 0), Pixel(0, 0));
  // A drag past the end pulls the content beyond 1, and it springs back once the finger is up.
  EXPECT_GT(area.Position(), 1.01f);
  game.Wait(2);
  EXPECT_NEAR(area.Position(), 1, 1e-5f);
}

TEST_F(UiControls, AScrollBarMovesTheContentAndHidesWhenAllIsInView) {
  ScrollArea& area = AddScrollArea(canvas, "List", Axis::Vertical, 1200);
  Slider& bar = AddSlider(area.GetNode(), "Bar", Axis::Vertical, kBlack, kWhite, Between({0.9f, 0}, {1, 1}));
  area.SetBar(bar);
  game.Step();
  // Half of the content is in view, so the handle takes half of the track, at the top: 300 to 600.
  EXPECT_EQ(BoxOf(*bar.GetNode().Find("Handle")).ScreenBounds(), (Rect{{720, 300}, {800, 600}}));

  game.Drag(Pixel(360, 250), Pixel(360, 100));
  // The handle has 300 pixels of free track, so 150 of them are half the way.
  EXPECT_NEAR(area.Position(), 0.5f, 1e-3f);
  game.Tap(Pixel(360, -290));
  EXPECT_THAT(area.content->ScreenBounds().min, IsAt(0, 0));

  area.content->SetExtraSize({0, 200});
  // Content that is 200 high fits into the view of 600, so the bar hides and the content goes back
  // to the top.
  game.Wait(2);
  EXPECT_FALSE(bar.GetNode().IsShown());
  EXPECT_THAT(area.content->ScreenBounds().max, IsAt(800, 600));
}

TEST_F(UiControls, ATextFieldTakesKeysOnlyWhileItIsEdited) {
  Node& node = AddSquare(canvas);
  Label& view = AddLabel(node, "Text", "", 20);
  TextField& field = node.Add<TextField>(view);
  std::vector<std::string> ended;
  field.editEnded += [&](const std::string& text) { ended.push_back(text); };
  const auto type = [&](std::string_view text) {
    Input::FeedText(text);
    game.Step();
  };

  type("lost");
  game.Tap(Pixel(0, 0));
  type("да");
  game.Press(Key::Backspace);
  game.Press(Key::Enter);
  type("lost");

  field.digitsOnly = field.secret = true;
  game.Tap(Pixel(0, 0));
  type("4x");
  game.Press(Key::Digit9);
  game.Tap(Pixel(200, 0));
  // Backspace removes a whole letter, not one of its two bytes. The digits are added to the "д"
  // kept from the first edit, the x is dropped, and a tap elsewhere ends the edit just as Enter
  // does.
  EXPECT_THAT(ended, testing::ElementsAre("д", "д49"));
  EXPECT_EQ(view.text, "***");
}

TEST_F(UiControls, DebugControlsLastAsLongAsTheyAreCalled) {
  bool open = true;
  float value = 2;
  int taps = 0;
  // The controls exist only while a pass calls for them: with open false the slider is not called,
  // and its node has to go.
  Debug::Pass() += [&] {
    open = Debug::Toggle({0, 0, 100, 50}, open, "fps");
    if (open) value = Debug::Slider({200, 0, 300, 50}, value, 0, 6);
    taps += Debug::Button({0, 500, 100, 100}, "Close");
  };
  game.Step();
  game.Tap({499, 25});
  EXPECT_EQ(value, 6);

  game.Tap({50, 25});
  EXPECT_FALSE(open);
  EXPECT_EQ(NodeAt({300, 575}), nullptr);
  game.Tap({50, 550});
  game.Step(2);
  // The button returns true in one pass per tap, so the extra steps must not count it again.
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace ui
