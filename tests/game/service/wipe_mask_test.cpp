/*
 * Tests wiping a dirt picture away by touch, through the reveal mask and the car wash mask.
 * Touches are aimed at world points of the layer converted to pixels, and progress is read from
 * the layer's mask as a share. That mask exists only after StartMask, so Share must not be called
 * earlier. Past a certain share the layer fades, and CleaningEnd is raised when the fade is done.
 */
#include <gmock/gmock.h>

#include "game/service/carwash/mask_alpha.h"
#include "game/service/carwash/mask_car_wash.h"
#include "scenes/common/props.h"
#include "support/harness.h"
#include "support/on_screen.h"

namespace {

class WipeMaskTest : public testing::Test, public Harness {
 protected:
  template <class T>
  T& AddMask() {
    T& mask = Stage::ActiveScene().Child("Mask").Add<T>();
    mask.dust = layer.GetNode();
    return mask;
  }

  float Share() const { return WipeMask::CleaningPercent(*layer.mask); }

  // Row by row, up to the very touch that reaches the share.
  void WipeUpTo(float share) {
    // The picture is covered by a grid of 12 by 12 touches, each at the centre of its cell: touch
    // 13 lands at 1.5 / 12 of both sides. The alpha check shows that no fade begins early. The
    // touch that reaches the share is not lifted, so the caller decides how to go on.
    const Rect bounds = layer.WorldBounds();
    for (int touch = 0; touch < 144 && Share() < share; ++touch) {
      ASSERT_EQ(layer.color.a, 1);
      Down(PixelOf(bounds.min + bounds.Size() * Vec2{touch % 12 + 0.5f, touch / 12 + 0.5f} / 12));
      if (Share() < share) Up();
    }
  }

  Camera& camera = Stage::ActiveScene().Child("Camera").Add<Camera>();
  Sprite& layer = AddSprite(Stage::ActiveScene(), "Layer", "carwash/dirt", {1, -3});
};

}  // namespace

TEST_F(WipeMaskTest, AHoleIsSoftEdgedAndCountsOnce) {
  auto& mask = AddMask<MaskAlpha>();
  mask.StartMask();
  Tap(PixelOf(Vec3{-7, 0}));
  EXPECT_EQ(Share(), 0) << "beside the picture";

  Down(PixelOf(layer.WorldBounds().Centre()));
  const float share = Share();
  // Holding the finger still must not count the same hole again.
  Wait(1);
  EXPECT_EQ(Share(), share);
  // A hole of radius 10 in a mask of 110 by 110 is about 0.026 of it. The point 8 pixels off the
  // centre is only partly wiped.
  EXPECT_NEAR(share, kPi * 10 * 10 / (110 * 110), 0.002f);
  EXPECT_EQ(layer.mask->At(55, 55), 0);
  EXPECT_THAT(layer.mask->At(63, 55), testing::AllOf(testing::Gt(50), testing::Lt(220)));
}

TEST_F(WipeMaskTest, ARevealMaskFadesForASecondOnceSevenTenthsAreGone) {
  auto& mask = AddMask<MaskAlpha>();
  int ends = 0;
  mask.CleaningEnd += [&] { ++ends; };
  Tap(PixelOf(layer.WorldBounds().Centre()));
  EXPECT_FALSE(layer.mask) << "not started";

  mask.StartMask();
  WipeUpTo(0.7f);
  const float share = Share();
  // Wiping during the fade must not add to the share, which is compared again at the end.
  Move(PixelOf(layer.WorldBounds().max - Vec2{0.1f, 0.1f}));
  // After 29 of 60 frames the alpha is about 1 - 29 / 60 = 0.517, within the tolerance of a half.
  Step(29);
  EXPECT_NEAR(layer.color.a, 0.5f, 0.02f);
  EXPECT_EQ(ends, 0);
  Wait(2);
  EXPECT_EQ(Share(), share);
  EXPECT_EQ(layer.color.a, 0);
  EXPECT_TRUE(mask.IsImageShown());
  EXPECT_EQ(ends, 1);
}

TEST_F(WipeMaskTest, AWashMaskNamesItselfUnlessReleasedInMidFade) {
  auto& mask = AddMask<MaskCarWash>();
  mask.type = MaskCarWash::maskType::foam;
  std::vector<std::string> ends;
  mask.CleaningEnd += [&](std::string_view name) { ends.emplace_back(name); };
  mask.Switch(true);
  for (const bool released : {true, false}) {
    mask.StartMask();
    EXPECT_EQ(Share(), 0);
    WipeUpTo(0.36f);
    Up();
    EXPECT_LT(layer.color.a, 1);
    // Releasing in mid-fade suppresses CleaningEnd, so of the two rounds only the second reports
    // foam. The restart must also bring back the full alpha, which WipeUpTo checks.
    if (released) mask.Release();
    Wait(2);
  }
  EXPECT_THAT(ends, testing::ElementsAre("foam"));
}
