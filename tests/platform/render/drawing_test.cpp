/*
 * Draws small scenes on a 320 by 180 screen and judges them by the pixels of a screenshot. World
 * points become pixels through the fixture's camera, which sees about 8.89 by 5 units to each side
 * of its centre, or 18 pixels to a unit. Drawing in screen space goes through a sketch component
 * that runs a function given by the test. Screen y runs up from the bottom, both for the painter
 * and for the pixels read back.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "support/harness.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Each channel, alpha included, may be off by less than 0.02, which leaves room for rounding in
// blends. Tests that need the exact colour compare with EXPECT_EQ instead.
MATCHER_P(Looks, color, "") {
  const Color gap = arg - color;
  *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b << " " << arg.a;
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.02f;
}

// Lets a test paint with a plain function in screen pixels. It paints nothing until one is set.
class ScreenSketch : public Drawable {
 public:
  std::function<void(const Painter&)> draw = [](const Painter&) {};

  Space DrawsIn() const override { return Space::Screen; }
  void Draw(const Painter& painter) override { draw(painter); }
};

class Drawing : public testing::Test {
 protected:
  // A hundred pixels make one unit, so the square has sides of 1 about its position, and its
  // node's scale is its size in units.
  Sprite& AddSquare(Color color, Vec3 position = {}) {
    return scene.Child("Square", position).Add<Sprite>(Picture::Blank(100, 100, color));
  }

  Color At(const Picture& shot, Vec2 world) const {
    const Vec2 pixel = camera.WorldToScreen(world);
    return shot.PixelAt(pixel.x, pixel.y);
  }
  Color At(Vec2 world) const { return At(Display::Screenshot(), world); }

  Picture Sketch(std::function<void(const Painter&)> draw) {
    // The component is reused, so a second sketch in one test replaces the first instead of
    // painting over it.
    scene.GetOrAdd<ScreenSketch>().draw = std::move(draw);
    return Display::Screenshot();
  }

  // Around everything that is not black.
  static Rect InkBounds(const Picture& shot) {
    // Starts inside out, so that the first inked pixel sets the minimum. Without ink the minimum
    // stays at 1e9.
    Rect bounds{{1e9f, 1e9f}, {}};
    for (int y = 0; y < shot.PixelHeight(); ++y) {
      for (int x = 0; x < shot.PixelWidth(); ++x) {
        if (shot.PixelAt(x, y) != kBlack) bounds = bounds.Including(Vec2(x, y));
      }
    }
    return bounds;
  }

  // Members are made in this order: the scene is asked for once the harness stands, and the camera
  // is added to that scene.
  Harness harness{{.width = 320, .height = 180}};
  Node& scene = Stage::ActiveScene();
  Camera& camera = scene.Child("Camera").Add<Camera>();
};

TEST_F(Drawing, SpritesTurnMirrorAndScaleAboutThePivot) {
  const struct {
    float angle;
    Vec2 scale;
    bool flipY;
    Vec2 red, white;
  } cases[] = {
      {0, {2, 2}, false, {1, 1.5f}, {3, 0.5f}},          {90, {2, 2}, false, {-1.5f, 1}, {-0.5f, 3}},
      {0, {-2, 2}, false, {-1, 1.5f}, {-3, 0.5f}},       {0, {2, 4}, true, {1, -3}, {3, -1}},
      {45, {2, 2}, false, {-0.35f, 1.8f}, {1.8f, 2.5f}},
  };
  // The points of the cases follow from the first one: (1, 1.5) turned by 90 degrees is (-1.5, 1),
  // and by 45 degrees 0.707 * (1 - 1.5, 1 + 1.5) = (-0.35, 1.77). With y doubled and flipped it is
  // (1, -3).
  auto& sprite = scene.Child("Sprite").Add<Sprite>("test/quarters");
  for (const auto& each : cases) {
    sprite.GetNode().SetLocalAngle(each.angle).SetScale(each.scale);
    sprite.flipY = each.flipY;
    EXPECT_THAT(At(each.red), Looks(kRed)) << each.angle;
    EXPECT_THAT(At(each.white), Looks(kWhite)) << each.angle;
    // The point across the pivot must be empty, which would fail if the picture turned or mirrored
    // about another point.
    EXPECT_THAT(At(-each.white), Looks(kBlack)) << each.angle;
    EXPECT_TRUE(sprite.WorldBounds().Contains(each.white));
    EXPECT_FALSE(sprite.WorldBounds().Contains(-each.white));
  }
}

TEST_F(Drawing, OrderGoesByLayerThenOrderThenDepthThenTheTree) {
  // Both squares cover the origin. Each change below gives one of them the lead by a stronger rule
  // than the last: place in the tree, depth, order, layer.
  Sprite& red = AddSquare(kRed);
  Sprite& green = AddSquare(kGreen);
  EXPECT_THAT(At({}), Looks(kGreen));
  red.GetNode().SetLocalPosition({0, 0, -1});
  EXPECT_THAT(At({}), Looks(kRed));
  green.sortOrder = 1;
  EXPECT_THAT(At({}), Looks(kGreen));
  red.sortLayer = 1;
  EXPECT_THAT(At({}), Looks(kRed));
  red.SetEnabled(false);
  EXPECT_THAT(At({}), Looks(kGreen));
  green.GetNode().Hide();
  EXPECT_THAT(At({}), Looks(kBlack));
}

TEST_F(Drawing, TintMultipliesAndAlphaBlends) {
  camera.clearColor = kBlue;
  AddSquare({1, 1, 0}).color = {1, 0.5f, 1, 0.5f};
  // The tint makes yellow (1, 0.5, 0), and half of that with half of the blue behind is (0.5,
  // 0.25, 0.5).
  EXPECT_THAT(At({}), Looks(Color{0.5f, 0.25f, 0.5f}));
}

TEST_F(Drawing, EdgesAreSmoothAndHaveNoDarkFringe) {
  Node& disc = scene.Child("Disc", {-3, 0}).SetLocalAngle(20).SetScale(2.3f);
  disc.Add<Sprite>("test/disc");
  AddSquare(kWhite, {3, 0}).GetNode().SetLocalAngle(20).SetScale(3);
  // Both shapes and the background have full red, so a pixel with less of it can only come from a
  // dark fringe at an edge.
  camera.clearColor = kRed;
  const Picture shot = Display::Screenshot();
  int softPixels[2] = {};
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 320; ++x) {
      const Color color = shot.PixelAt(x, y);
      ASSERT_GT(color.r, 0.98f) << x << " " << y;
      // The left half of the screen holds the disc and the right half the square. Green between
      // the background's 0 and the shapes' 1 marks a smoothed edge pixel, counted for each half.
      softPixels[x / 160] += color.g > 0.2f && color.g < 0.8f;
    }
  }
  EXPECT_THAT(softPixels, testing::Each(testing::Gt(80)));
}

TEST_F(Drawing, TilesLeaveNoSeamWhereverTheyScroll) {
  // A tile is 3.3 * 18 = 59.4 pixels wide, so its edges fall between pixels. Seven of them reach
  // 11.55 units to each side, past the edge of the view.
  for (int i = -3; i <= 3; ++i) AddSquare(kWhite, {i * 3.3f, 0}).GetNode().SetScale(3.3f);
  // Steps of about an eighth of a pixel carry the edges through one whole pixel. If two neighbours
  // each covered only part of a pixel, the black behind would show.
  for (float x = 0; x < 0.06f; x += 0.007f) {
    camera.GetNode().SetX(x);
    const Picture shot = Display::Screenshot();
    for (int column = 0; column < 320; ++column) ASSERT_EQ(shot.PixelAt(column, 90), kWhite) << x << " " << column;
  }
}

TEST_F(Drawing, OddPlacementsDrawNothingOutsideTheirMemory) {
  Node& node = scene.Child("Sprite");
  node.Add<Sprite>("test/quarters");
  for (const float scale : {0.0f, 1e-6f, 0.004f, 1.0f, 6.0f, 1e4f, 1e30f, NAN}) {
    for (const float angle : {0.0f, 1e-4f, 33.0f, 90.0f, 180.0f}) {
      // The node stands just outside the lower left corner of the view, so rows and columns of the
      // sprite begin off the screen. The point read is near the upper left corner, which no case
      // may touch.
      node.SetScale({scale, 6}).SetLocalAngle(angle).SetLocalPosition({-9.01f, -5.01f});
      EXPECT_THAT(At({-8.8f, 4.9f}), Looks(kBlack)) << scale << " " << angle;
    }
  }
}

TEST_F(Drawing, ABackdropFillsEveryShapeOfScreenAndStaysSharp) {
  scene.Child("Backdrop").Add<Sprite>("test/backdrop");
  for (const auto& [width, height] : {std::pair{320, 240}, {420, 180}, {1280, 720}}) {
    harness.Resize(width, height);
    const Picture shot = Display::Screenshot();
    EXPECT_EQ(shot.PixelAt(0, 0), kRed);
    // The colours meet in the middle, and pixels two to the left and one to the right must already
    // be pure, so the picture is not blurred.
    EXPECT_EQ(shot.PixelAt(width / 2 - 2, height / 2), kRed);
    EXPECT_EQ(shot.PixelAt(width / 2 + 1, height / 2), kBlue);
    EXPECT_EQ(shot.PixelAt(width - 1, height - 1), kBlue);
    // At 320 by 240 a half-height of 5 would show only 6.67 units to each side. The view has to
    // grow in height there, and in width on the wide screen.
    EXPECT_GE(camera.View().max.x, 8.88f);
    EXPECT_GE(camera.View().max.y, 5);
  }
}

TEST_F(Drawing, CamerasSwitchStackAndSeeOnlyTheirLayers) {
  AddSquare(kRed, {4, 0});
  AddSquare(kGreen, {0, 3}).GetNode().layer = 5;
  // A mask of bits: 1 stands for layer 0 alone, and the green square is on layer 5.
  camera.layers = 1;
  EXPECT_THAT(At({0, 3}), Looks(kBlack));

  auto& top = scene.Child("Top", {0, 1}).Add<Camera>();
  top.depth = 1;
  top.layers = 1 << 5;
  // Without a clear colour the second camera draws over the first one's picture instead of wiping
  // it.
  top.clearColor.reset();
  EXPECT_EQ(Camera::Main(), &camera);
  EXPECT_THAT(At({4, 0}), Looks(kRed));
  // At still converts through the first camera. The second stands one unit higher, so the square
  // at y = 3 appears where the first sees y = 2.
  EXPECT_THAT(At({0, 2}), Looks(kGreen));

  camera.GetNode().Hide();
  EXPECT_EQ(Camera::Main(), &top);
  EXPECT_THAT(At({4, 0}), Looks(kBlack));
  top.halfHeight = 2;
  // The top middle of the screen is the camera's y of 1 plus its half-height of 2.
  EXPECT_TRUE(Near(top.ScreenToWorld({160, 180}), {0, 3}));
  EXPECT_TRUE(Near(top.WorldToViewport({0, -1}), {0.5f, 0}));
}

TEST_F(Drawing, AMaskWipesAPictureAwaySmoothly) {
  Sprite& dirt = AddSquare(kWhite);
  dirt.GetNode().SetScale(8);
  dirt.mask = std::make_shared<AlphaMask>(2, 2);
  EXPECT_THAT(At({-3, -3}), Looks(kWhite));
  dirt.mask->Set(0, 0, 0);
  EXPECT_THAT(At({-3, -3}), Looks(kBlack));
  // The mask's two cells on the lower row are 0 and 1, and the point half-way between them gets
  // 0.5, so the wipe has no hard border.
  EXPECT_THAT(At({0, -3}), Looks(Color{0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(At({-3, 3}), Looks(kWhite));
  // The mask belongs to the sprite and stays in force when the picture is replaced.
  dirt.picture = Picture::Blank(100, 100, kRed);
  EXPECT_THAT(At({-3, 3}), Looks(kRed));
}

TEST_F(Drawing, AnEditShowsAtOnceEvenWhenThePictureIsDrawnSmall) {
  Sprite& sprite = AddSquare(kRed);
  EXPECT_THAT(At({0, 0.25f}), Looks(kRed));
  // These are rows 50 to 99, the upper half. The screenshot before has already drawn the picture
  // at about 18 pixels wide, so whatever was prepared for that size must follow the edit.
  for (int i = 0; i < 5000; ++i) sprite.picture.SetPixel(i % 100, 50 + i / 100, kGreen);
  EXPECT_THAT(At({0, 0.25f}), Looks(kGreen));
  EXPECT_THAT(At({0, -0.25f}), Looks(kRed));
}

TEST_F(Drawing, FillsShowTheirShareOfThePicture) {
  using enum Fill::Sweep;
  // The quarters in reading order.
  const std::pair<Fill, std::array<Color, 4>> cases[] = {
      {{FromLeft, 0.5f}, {kRed, kBlack, kBlue, kBlack}},      {{FromRight, 0.5f}, {kBlack, kGreen, kBlack, kWhite}},
      {{FromBottom, 0.5f}, {kBlack, kBlack, kBlue, kWhite}},  {{FromTop, 0.5f}, {kRed, kGreen, kBlack, kBlack}},
      {{Clockwise, 0.25f}, {kBlack, kGreen, kBlack, kBlack}}, {{Anticlockwise, 0.75f}, {kRed, kBlack, kBlue, kWhite}},
      {{Clockwise, 0}, {kBlack, kBlack, kBlack, kBlack}},
  };
  // The round sweeps start at the top: a clockwise quarter shows the upper right, and three
  // quarters anticlockwise leave out just that one.
  for (const auto& each : cases) {
    const Picture shot = Sketch([&](const Painter& painter) {
      painter.DrawFilled(Picture::Named("test/quarters"), each.first, {{0, 0}, {100, 100}});
    });
    for (int i = 0; i < 4; ++i) {
      // Walks the quarters in reading order: index 3 reads (75, 25), the lower right, as y runs
      // up.
      EXPECT_THAT(shot.PixelAt(25 + i % 2 * 50, 75 - i / 2 * 50), Looks(each.second[i])) << int(each.first.sweep);
    }
  }
}

TEST_F(Drawing, SlicesKeepTheirBordersAndClipsNest) {
  AddSquare(kGreen).GetNode().SetScale(20);
  const Picture shot = Sketch([](const Painter& painter) {
    painter.Clipped({{10, 0}, {320, 180}})
        .Clipped({{0, 0}, {320, 170}})
        .DrawSliced(Picture::Named("test/quarters"), {110, 60, 10, 10}, {{0, 0}, {320, 180}});
  });
  // The left border of 110 pixels keeps its size and contains the line where blue meets white, at
  // x = 100. Stretched with the rest, that line would move to 160.
  EXPECT_THAT(shot.PixelAt(97, 47), Looks(kBlue));
  EXPECT_THAT(shot.PixelAt(103, 47), Looks(kWhite));
  // The inner clip starts at x = 0 but must not widen the outer one, which starts at 10. Only
  // pixels inside both are painted, and the others show the green behind.
  EXPECT_THAT(shot.PixelAt(10, 169), Looks(kRed));
  EXPECT_THAT(shot.PixelAt(9, 169), Looks(kGreen));
  EXPECT_THAT(shot.PixelAt(10, 170), Looks(kGreen));
}

TEST_F(Drawing, TextLandsWhereItWasMeasured) {
  for (const char* text : {"Garage", "Гараж"}) {
    TextStyle style{.align = {1, 1}};
    const auto draw = [&](const Painter& painter) { painter.DrawText(text, style, {{0, 0}, {300, 160}}); };
    const Vec2 size = Font::Measure(text, style);
    const Rect ink = InkBounds(Sketch(draw));
    EXPECT_NEAR(ink.max.x, 300, 5);
    // The text is aligned to the upper right corner of its box. Ink does not fill the measured
    // size to the last pixel, hence the 5 pixels allowed.
    EXPECT_NEAR(ink.min.x, 300 - size.x, 5);
    EXPECT_NEAR(ink.Centre().y, 160 - size.y / 2, 5);

    style.outline = 4;
    style.outlineColor = kRed;
    const Rect outlined = InkBounds(Sketch(draw));
    // An outline of 4 must add 4 pixels on each side without shifting the letters. It is red
    // because black does not count as ink.
    EXPECT_LT(Distance(outlined.min, ink.min - Vec2{4, 4}), 1.5f);
    EXPECT_LT(Distance(outlined.max, ink.max + Vec2{4, 4}), 1.5f);
  }
}

TEST_F(Drawing, TextWrapsBetweenWordsAndNeverInsideALetter) {
  const TextStyle style;
  const float width = Font::Measure("wash the", style).x;
  // The width is exactly that of "wash the", which must still fit. The empty line between the two
  // breaks is kept.
  EXPECT_THAT(Font::Lines("wash the car\n\nnow", style, width), testing::ElementsAre("wash the", "car", "", "now"));
  // No letter fits into a width of 1, yet each line takes one. These letters are two bytes each in
  // UTF-8, and a break between those bytes would spoil them.
  EXPECT_THAT(Font::Lines("да", style, 1), testing::ElementsAre("д", "а"));
  EXPECT_THAT(Font::Lines("wash the car", {.wraps = false}, 1), testing::SizeIs(1));
}

}  // namespace
