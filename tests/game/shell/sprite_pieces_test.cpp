/*
 * Exercises sprite-based pieces with simulated touches and time: dragging, painting, self-removal
 * and camera fitting. World points are turned into screen pixels with PixelOf, so the fixture's
 * camera has to exist before a test touches anything. Outcomes are read from node positions,
 * picture pixels, event counts and the camera's visible height.
 */
#include <gtest/gtest.h>

#include "game/shell/aids/auto_destroy.h"
#include "game/shell/aids/painting_texture.h"
#include "game/shell/fitting/multi_scale_camera.h"
#include "game/shell/input/sprite_touch_handler.h"
#include "platform/scene/clock.h"
#include "scenes/common/props.h"
#include "support/harness.h"
#include "support/on_screen.h"

namespace {

class SpritePiecesTest : public testing::Test, public Harness {
 protected:
  SpriteTouchHandler& AddStar() {
    auto& star = AddDraggable<SpriteTouchHandler>(Stage::ActiveScene().Child("Star", {2, 1}), "common/star");
    Step();
    return star;
  }

  Camera& camera = Stage::ActiveScene().Child("Camera").Add<Camera>();
};

}  // namespace

TEST_F(SpritePiecesTest, ADraggableFollowsTheFingerAndGoesBack) {
  SpriteTouchHandler& star = AddStar();
  int returns = 0;
  star.Returned += [&](SpriteTouchHandler&) { ++returns; };

  Drag(PixelOf(star.GetNode()), PixelOf(Vec3{-5, -2}));
  // The star has been let go at (-5, -2) and is flying home; this press catches it in flight.
  Down(PixelOf(star.GetNode()));
  Move(PixelOf(Vec3{-6, 3}));
  Wait(2);
  EXPECT_LT(Distance(star.GetNode().Position(), {-6, 3}), 0.05f) << "caught on its way back";
  Up();
  Wait(2);
  EXPECT_EQ(star.GetNode().Position(), Vec3(2, 1));
  // The interrupted flight does not count as a return; the completed one does.
  EXPECT_EQ(returns, 1);
}

TEST_F(SpritePiecesTest, ADraggableHiddenInMidDragLetsGoOfTheFinger) {
  Node& star = AddStar().GetNode();
  Down(PixelOf(star));
  star.Hide();
  Up();
  // Put back and shown, the star must not jump to a tap elsewhere, which it would do if it still
  // held the old finger.
  star.SetPosition({2, 1}).Show();
  Tap(PixelOf(Vec3{-5, -2}));
  EXPECT_EQ(star.Position(), Vec3(2, 1));
}

TEST_F(SpritePiecesTest, OnlyPixelsThatWereVisibleCountTowardsTheEndOfAPainting) {
  Picture picture = Picture::Blank(400, 100);
  // These twenty pixels are the only ones made visible, so painting elsewhere brings the end no
  // nearer.
  for (int x = 340; x < 360; ++x) picture.SetPixel(x, 50, kWhite);
  Node& node = Stage::ActiveScene().Child("Canvas");
  const Sprite& sprite = node.Add<Sprite>(picture);
  AddTouchArea(node);
  auto& painter = node.Add<PaintingTexture>();
  painter.paintColor = {0.3f, 0.6f, 0.1f, 1};
  int ends = 0;
  painter.PaintingOverEvent += [&](PaintingTexture&) { ++ends; };
  painter.CreateNewTexture();
  painter.StartPainting();

  // At 100 pixels to a unit, x -1.5 is pixel 50 of the 400 wide picture, and 1.5 is pixel 350,
  // inside the visible strip.
  Tap(PixelOf(Vec3{-1.5f, 0}));
  EXPECT_EQ(sprite.picture.PixelAt(50, 50).a, 1);
  painter.PausePainting();
  // Paused, a tap on the strip itself must not finish the painting; after Resume the same tap
  // does.
  Tap(PixelOf(Vec3{1.5f, 0}));
  EXPECT_EQ(ends, 0);

  painter.Resume();
  Tap(PixelOf(Vec3{1.5f, 0}));
  Wait(0.6);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(sprite.color.a, 0);
}

TEST_F(SpritePiecesTest, AutoDestroyIgnoresThePause) {
  // With the clock's scale at 0, scaled time stands still, so the effect can end between 0.4 and
  // 0.6 seconds only by real time.
  Clock::SetScale(0);
  const Ref<AutoDestroy> effect = Stage::ActiveScene().Child("Effect").Add<AutoDestroy>();
  Wait(0.4);
  EXPECT_TRUE(effect);
  Wait(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(SpritePiecesTest, TheCameraIsFittedByItsPolicy) {
  using enum MultiScaleCamera::ScalePolicy;
  // The wanted area is 800 by 800 pixels, 8 units a side. On a 400 by 800 screen, fixing the width
  // at 8 units makes the height 16, hence a half height of 8. NO_BORDER on 1600 by 800 fills the
  // width of 8 with a height of 4, hence 2.
  const std::tuple<MultiScaleCamera::ScalePolicy, int, float> cases[] = {
      {SHOW_ALL, 1600, 5}, {FIXED_WIDTH, 400, 8}, {FIXED_HEIGHT, 1600, 4}, {NO_BORDER, 400, 4}, {NO_BORDER, 1600, 2}};
  for (const auto& [policy, width, halfHeight] : cases) {
    Resize(width, 800);
    auto& fit = camera.GetNode().Add<MultiScaleCamera>();
    fit.desiredWidth = fit.desiredHeight = 800;
    fit.scalePolicy = policy;
    Step();
    EXPECT_FLOAT_EQ(camera.VisibleHalfHeight(), halfHeight);
  }
}
