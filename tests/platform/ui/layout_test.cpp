/*
 * Checks where boxes end up when the screen, their parent, their siblings or their own settings
 * change. Most checks follow the change directly, because a box must give its new place as soon as
 * it is asked. Frames are stepped where something needs them: tweens, a canvas that follows a
 * camera, a destroyed child, or a layout that should stay at rest. Screen bounds count from the
 * bottom left with y up, unlike finger positions.
 */
#include "platform/ui/layout/aspect_fit.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_tweens.h"

namespace ui {
namespace {

using UiLayout = UiFixture;

TEST_F(UiLayout, BoxesFollowTheirParentAtOnce) {
  Box& panel = BoxOf(AddBox(canvas, "Panel", Stretched(50)));
  Box& corner = BoxOf(AddBox(panel.GetNode(), "Corner", {{{1, 1}, {1, 1}}, {-10, -20}, {60, 40}, {1, 1}}));
  EXPECT_THAT(panel.Size(), IsAt(700, 500));
  // The panel reaches from 50 to 750 and from 50 to 550. The corner's own top right lies 10 and 20
  // inside that, at (740, 530), and its size of 60 by 40 leads to (680, 490).
  EXPECT_THAT(corner.ScreenBounds().min, IsAt(680, 490));

  Display::SetSize(1000, 400);
  EXPECT_THAT(corner.WorldCorners(),
              testing::ElementsAre(IsAt(880, 290), IsAt(880, 330), IsAt(940, 330), IsAt(940, 290)));

  panel.SetPivot({0, 0}).SetSize({200, 100});
  // The extra size is what the box has beyond the span of its anchors, here the whole screen: 200
  // - 1000 and 100 - 400. The offset stays zero, so the new pivot puts the panel's bottom left at
  // the screen's.
  EXPECT_THAT(panel.ExtraSize(), IsAt(-800, -300));
  EXPECT_THAT(corner.ScreenBounds().max, IsAt(190, 80));
}

TEST_F(UiLayout, MovingTheNodeMovesTheOffset) {
  Box& box = BoxOf(AddBox(canvas, "Box", Pinned({1, 0.5f}, {-100, 0.1f}, {50, 50})));
  Tweens::MoveLocalX(box.GetNode(), 250, 0.2f);
  game.Wait(0.3);
  // The anchor is the right edge, 400 from the middle, so a local x of 250 is an offset of -150.
  // The comparison is exact because moving x must not disturb the 0.1 in y.
  EXPECT_EQ(box.Offset(), (Vec2{-150, 0.1f}));

  Display::SetSize(1000, 600);
  EXPECT_THAT(box.GetNode().LocalPosition(), IsAt(350, 0.1f));

  Tweens::Slide(box, {-0.3f, 7}, 0.2f);
  Tweens::Resize(box, {80, 20}, 0.2f);
  game.Wait(0.3);
  EXPECT_EQ(box.Offset(), (Vec2{-0.3f, 7}));
  EXPECT_EQ(box.Size(), (Vec2{80, 20}));
}

TEST_F(UiLayout, ANewParentKeepsEitherTheOffsetOrThePlaceOnScreen) {
  Node& shelf = AddSquare(canvas, {200, 0}, 200);
  Node& item = AddBox(shelf, "Item", Pinned({0, 0}, {10, 10}, {20, 20}));

  item.SetParent(canvas, Node::Keep::World);
  // The shelf covers 500 to 700 by 200 to 400, so the item's centre is at (510, 210). Keep::World
  // holds it there and rewrites the offset, while the plain SetParent below holds the offset and
  // moves the item.
  EXPECT_THAT(BoxOf(item).ScreenBounds().Centre(), IsAt(510, 210));
  EXPECT_THAT(BoxOf(item).Offset(), IsAt(510, 210));

  BoxOf(item).SetOffset({5, 5});
  item.SetParent(shelf);
  EXPECT_THAT(BoxOf(item).ScreenBounds().Centre(), IsAt(505, 205));
}

TEST_F(UiLayout, ACanvasInACameraCoversItsViewAtEveryShape) {
  Camera& camera = Stage::ActiveScene().Child("Camera").Add<Camera>();
  Box& hud = BoxOf(AddCanvas(Stage::ActiveScene(), "Hud", Canvas::Mode::InCamera));
  // The canvas keeps room for 1777.78 by 1000 units and grows in the direction that has space
  // left. At 800 by 600 the width decides, and the height becomes 1777.78 * 600 / 800 = 1333.33.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1280, 720}, {1777.78f, 1000}}, {{800, 600}, {1777.78f, 1333.33f}}, {{2100, 900}, {2333.33f, 1000}}};
  for (const auto& [screen, size] : cases) {
    Display::SetSize(screen.x, screen.y);
    // The camera also moves and zooms in each round, so the canvas has to follow its view as well
    // as the shape of the screen.
    camera.GetNode().SetLocalX(screen.x / 100);
    camera.halfHeight -= 1;
    game.Step();
    EXPECT_THAT(hud.Size(), IsAt(size.x, size.y));
    EXPECT_THAT(hud.WorldBounds().min, IsAt(camera.View().min.x, camera.View().min.y));
    EXPECT_THAT(hud.ScreenBounds().max, IsAt(screen.x, screen.y));
  }
}

TEST_F(UiLayout, AColumnSharesItsHeightAmongTheShownChildren) {
  Node& column = AddBox(canvas, "Column");
  // The margins are left, right, top and bottom. Of 600 in height, 60 go to margins and 30 to the
  // gap, which leaves 255 for each of two children, or 540 for one alone.
  column.Add<Stack>(Stack::Rule{.axis = Axis::Vertical, .spacing = 30, .margins = {10, 20, 40, 20}});
  Box& first = BoxOf(AddSquare(column));
  Box& second = BoxOf(AddSquare(column));
  Box& loose = BoxOf(AddSquare(column));
  loose.SetIgnoresLayout(true);
  EXPECT_EQ(first.ScreenBounds(), (Rect{{10, 305}, {780, 560}}));
  EXPECT_EQ(second.ScreenBounds(), (Rect{{10, 20}, {780, 275}}));
  EXPECT_THAT(loose.Size(), IsAt(100, 100));

  second.GetNode().SetSiblingIndex(0);
  EXPECT_THAT(first.ScreenBounds().min, IsAt(10, 20));
  second.GetNode().Hide();
  EXPECT_THAT(first.Size(), IsAt(770, 540));
  second.GetNode().Show();
  EXPECT_THAT(first.Size(), IsAt(770, 255));
  second.GetNode().Destroy();
  // Unlike a hidden child, a destroyed one is checked only after a frame.
  game.Step();
  EXPECT_THAT(first.Size(), IsAt(770, 540));
}

TEST_F(UiLayout, ARowThatKeepsSizesGathersThemAndRestsUntilOneChanges) {
  Node& row = AddBox(canvas, "Row");
  row.Add<Stack>(Stack::Rule{.spacing = 10, .keepLengths = true, .keepThickness = true, .align = {0.5f, 0}});
  Box& left = BoxOf(AddSquare(row, {}, 140));
  Box& right = BoxOf(AddSquare(row, {}, 50));
  // The lengths add up to 140 + 10 + 50 = 200, so the centred row starts at 300 and its second box
  // at 450.
  EXPECT_EQ(right.ScreenBounds(), (Rect{{450, 0}, {500, 50}}));

  right.GetNode().SetLocalY(0);
  game.Step(2);
  // No size has changed, so the row leaves the moved box alone for both frames. Resizing the left
  // box below arranges the row again and brings this one back to the bottom.
  EXPECT_THAT(right.ScreenBounds().Centre(), IsAt(475, 300));

  left.SetSize({40, 40});
  EXPECT_EQ(right.ScreenBounds(), (Rect{{400, 0}, {450, 50}}));
}

TEST_F(UiLayout, AGridWrapsWhenItsCellsNoLongerFit) {
  Grid& grid =
      AddBox(canvas, "Grid")
          .Add<Grid>(Grid::Rule{.cell = {390, 100}, .spacing = {0, 10}, .margins = {.top = 65}, .align = {0.5f, 1}});
  AddSquare(grid.GetNode());
  Node& second = AddSquare(grid.GetNode());
  Box& inner = BoxOf(AddBox(second, "Inner"));
  // Two cells of 390 fit into 800 and start at 10. At a width of 790 only one fits, so the second
  // cell moves down by its height and the spacing, 110 in all.
  EXPECT_EQ(inner.ScreenBounds(), (Rect{{400, 435}, {790, 535}}));

  Grid::Rule rule = grid.GetRule();
  rule.cell.x = 790;
  grid.SetRule(rule);
  EXPECT_EQ(inner.ScreenBounds(), (Rect{{5, 325}, {795, 425}}));
}

TEST_F(UiLayout, AnAspectFitReportsItsSizeAgainstTheParent) {
  Box& inside = AddSquare(canvas).Add<AspectFit>(AspectFit::Mode::Inside, 2).GetBox();
  AspectFit& cover = AddSquare(canvas).Add<AspectFit>(AspectFit::Mode::Cover, 2);
  inside.SetPivot({0.5f, 1});
  EXPECT_THAT(inside.ExtraSize(), IsAt(0, -200));
  EXPECT_THAT(inside.ScreenBounds().min, IsAt(0, 200));
  EXPECT_THAT(cover.GetBox().Size(), IsAt(1200, 600));

  Display::SetSize(800, 100);
  EXPECT_THAT(inside.Size(), IsAt(200, 100));
  EXPECT_THAT(cover.GetBox().Size(), IsAt(800, 400));
  cover.SetRatio(0);
  // A ratio of zero gives no shape to fit, and the last size stays.
  EXPECT_THAT(cover.GetBox().Size(), IsAt(800, 400));
}

}  // namespace
}  // namespace ui
