/*
 * Checks that redrawing only what changed gives the same pixels as drawing the whole frame.
 * LiveScreen carries its bitmap and its DrawnFrame from one draw to the next, while DrawnWhole
 * starts afresh, so any difference between them is a stale or wrongly blended pixel. The first
 * test compares the two through random changes; the second shows that unchanged areas really are
 * skipped, which equal pictures alone could not prove.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/render/camera.h"
#include "platform/render/draw_stage.h"
#include "platform/render/painter.h"
#include "platform/render/pixels/soft_surface.h"
#include "platform/render/sprite.h"
#include "support/harness.h"

namespace {

// A screen that is drawn frame after frame, redrawing only what changed.
class LiveScreen {
 public:
  // The surface lasts for one call, but the bitmap and the record it works on remain. The result
  // refers to the live bitmap, so the next Draw changes what the caller is holding.
  const Bitmap& Draw() {
    SoftSurface surface(pixels_, drawn_);
    DrawStage(surface);
    return pixels_;
  }
  Bitmap& Pixels() { return pixels_; }

 private:
  Bitmap pixels_{Display::Width(), Display::Height()};
  DrawnFrame drawn_;
};

Bitmap DrawnWhole() {
  Bitmap whole(Display::Width(), Display::Height());
  SoftSurface surface(whole);
  DrawStage(surface);
  return whole;
}

bool Same(const Bitmap& a, const Bitmap& b) { return std::ranges::equal(a.Pixels(), b.Pixels()); }

class Redrawing : public testing::Test {
 protected:
  // Has to come first: members are built in order, and the scene, the camera and the screen's size
  // all depend on the running harness.
  Harness harness{{.width = 320, .height = 180}};
  Node& scene = Stage::ActiveScene();
  Camera& camera = scene.Child("Camera").Add<Camera>();
  LiveScreen screen;
};

TEST_F(Redrawing, GivesWhatDrawingTheWholeFrameGives) {
  scene.Child("Backdrop").Add<Sprite>("menu/yard");
  // Half transparent, so an area drawn again without first being cleared would blend twice and
  // differ from the whole frame.
  Picture canvas = Picture::Blank(40, 40, kWhite.WithAlpha(0.5f));
  const char* names[] = {"menu/door_wash", "menu/sun", "menu/button_random"};
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 12; ++i) {
    // Spreads the things over twelve columns and four rows: number 5, the one showing the canvas,
    // lands at (-0.5, -0.7).
    Node& node = scene.Child("Thing", {i * 0.6f - 3.5f, (i % 4) * 0.8f - 1.5f});
    sprites.push_back(&(i == 5 ? node.Add<Sprite>(canvas) : node.Add<Sprite>(names[i % 3])));
  }
  // The fixed seed repeats the same changes on every run of a build, so a reported frame number
  // can be reached again.
  std::mt19937 random(7);
  const auto chance = [&](int n) { return static_cast<int>(random() % n); };
  const auto share = [&] { return static_cast<float>(random() % 1000) / 1000; };
  for (int frame = 0; frame < 150; ++frame) {
    Sprite& sprite = *sprites[chance(sprites.size())];
    Node& node = sprite.GetNode();
    switch (chance(8)) {
      case 0:
        node.SetLocalPosition({share() * 8 - 4, share() * 5 - 2.5f});
        break;
      case 1:
        node.SetLocalAngle(share() * 360);
        break;
      case 2:
        // The horizontal scale runs from -1 to just under 1, which includes mirrored and very thin
        // sprites.
        node.SetScale({share() * 2 - 1, share() + 0.3f});
        break;
      case 3:
        sprite.color = Color{share(), share(), share(), share()};
        break;
      case 4:
        node.SetShown(!node.IsShown());
        break;
      case 5:
        sprite.sortOrder = chance(5);
        break;
      case 6:
        // Alters the picture without touching the sprite or its node, so the change has to be
        // noticed through the pixels alone.
        canvas.SetPixel(chance(40), chance(40), Color{share(), 0, 1});
        break;
      case 7:
        camera.GetNode().SetLocalPosition({share() - 0.5f, 0});
        break;
    }
    // Some frames change nothing at all.
    if (chance(4) == 0) screen.Draw();
    ASSERT_TRUE(Same(screen.Draw(), DrawnWhole())) << "frame " << frame;
  }
}

TEST_F(Redrawing, LeavesAloneWhatDidNotChange) {
  Node& still = scene.Child("Still", {-2, 0});
  still.Add<Sprite>("menu/sun");
  Node& moving = scene.Child("Moving", {2, 0});
  moving.Add<Sprite>("menu/sun");
  screen.Draw();
  // Marks that only a redraw could remove.
  for (Pixel& pixel : screen.Pixels().Edit()) pixel = 0xFF123456;
  moving.SetLocalY(0.5f);
  const Bitmap& drawn = screen.Draw();
  const Vec2 left = camera.WorldToScreen({-2, 0});
  const Vec2 right = camera.WorldToScreen({2, 0.5f});
  // Screen y and bitmap rows run in opposite directions: at a height of 180, y 40 is row 139.
  EXPECT_EQ(drawn.Row(Display::Height() - 1 - int(left.y))[int(left.x)], 0xFF123456u);
  EXPECT_NE(drawn.Row(Display::Height() - 1 - int(right.y))[int(right.x)], 0xFF123456u);
}

}  // namespace
