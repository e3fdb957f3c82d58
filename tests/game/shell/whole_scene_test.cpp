/*
 * Plays one drag and drop through the whole stack and judges it by the colours on the screen.
 * SetUp layers a backdrop, caption, particles and a draggable disc around the rig, and releasing
 * the disc starts the rig, the particles and the caption together. The test samples the same
 * points before, during and after the drag, so layering and timing count as much as the logic.
 */
#include "game/shell/input/sprite_touch_handler.h"
#include "platform/motion/colors_on_screen.h"
#include "platform/motion/particles.h"
#include "platform/motion/rig_fixture.h"
#include "platform/ui/builders.h"
#include "scenes/common/props.h"
#include "support/on_screen.h"

namespace {

// A backdrop, red on the left and blue on the right, with the arm, a caption and a disc to drag.
class WholeSceneTest : public RigFixture {
 protected:
  void SetUp() override {
    scene.Child("Camera").Add<Camera>();
    AddBackdrop(scene, "test/backdrop");
    Node& canvas = ui::AddCanvas(scene, "Canvas", ui::Canvas::Mode::InCamera, 10);
    caption = ui::AddLabel(canvas, "Caption", "", 120, ui::Centred({0, 400}, {1600, 200}));
    caption->color = kWhite;
    // With no speed the tile stays where it is emitted, and its 3 second life outlasts the 1.2
    // second wait, so its green can be sampled at a fixed point.
    const ParticleStyle spark{.pictures = {"motion/tile"},
                              .colors = {{0, 1, 0}},
                              .burst = 1,
                              .lifetime = 3,
                              .speed = 0,
                              .playsWhenShown = false};
    sparks = scene.Child("Sparks", {-5, 1}).Add<Particles>(spark, 5);
    disc = AddDraggable<SpriteTouchHandler>(scene.Child("Disc", {-5, -3}), "test/disc", 20);
    disc->ObjTouchUp += [this](SpriteTouchHandler&) {
      rig.Play("Lower");
      sparks->Play();
      caption->text = "Ура! Hooray!";
    };
    harness.Step();
  }

  // Counts bright pixels along one screen row. Green tells white lettering from the red and blue
  // backdrop, as those have next to none.
  static int WhitePixelsAcross(float worldY) {
    const Picture shot = Display::Screenshot();
    const int row = static_cast<int>(Camera::Main()->WorldToScreen(Vec3{0, worldY}).y);
    int count = 0;
    for (int x = 0; x < shot.PixelWidth(); ++x) count += shot.PixelAt(x, row).g > 0.9f;
    return count;
  }

  Node& scene = Stage::ActiveScene();
  Ref<ui::Label> caption;
  Ref<Particles> sparks;
  Ref<SpriteTouchHandler> disc;
};

TEST_F(WholeSceneTest, ADropByTouchIsAnsweredOnTheScreenByRigParticlesAndText) {
  EXPECT_THAT(ColorAt({-5, -3}), IsRgb(1, 1, 1));
  // The raised arm covers this point; after "Lower" it covers (0, -1) instead and the blue behind
  // it shows.
  EXPECT_THAT(ColorAt({2, 1}), IsRgb(1, 1, 1));
  EXPECT_THAT(ColorAt({-5, 1}), IsRgb(1, 0, 0));
  EXPECT_EQ(WhitePixelsAcross(4), 0);

  harness.Down(PixelOf(disc->GetNode()));
  harness.Move(PixelOf(Vec3{5, -3}));
  EXPECT_THAT(ColorAt({5, -3}), IsRgb(1, 1, 1));
  // The disc has left its place, which uncovers the red half.
  EXPECT_THAT(ColorAt({-5, -3}), IsRgb(1, 0, 0));

  harness.Up();
  // Long enough for the disc to fly home and the arm to come down.
  harness.Wait(1.2);
  EXPECT_THAT(ColorAt({5, -3}), IsRgb(0, 0, 1));
  EXPECT_THAT(ColorAt({-5, -3}), IsRgb(1, 1, 1));
  EXPECT_THAT(ColorAt({2, 1}), IsRgb(0, 0, 1));
  EXPECT_THAT(ColorAt({0, -1}), IsRgb(1, 1, 1));
  EXPECT_THAT(ColorAt({-5, 1}), IsRgb(0, 1, 0));
  EXPECT_GT(WhitePixelsAcross(4), 50);
  EXPECT_THAT(harness.journal.Errors(), testing::IsEmpty());
}

}  // namespace
