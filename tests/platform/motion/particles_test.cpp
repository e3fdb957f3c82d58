/*
 * Runs particle effects on one scene node and checks their numbers, their end and where they are
 * drawn. Counts follow from rate and lifetime, places from screenshots read at world points. Time
 * passes through the harness between the checks.
 */
#include "platform/motion/particles.h"

#include <gtest/gtest.h>

#include "colors_on_screen.h"
#include "platform/core/random.h"
#include "support/harness.h"

namespace {

class ParticlesTest : public testing::Test {
 protected:
  // The style is taken by copy, so a const style can be added twice and still get its picture
  // here.
  Particles& Add(ParticleStyle style) {
    style.pictures = {"motion/tile"};
    return node->Add<Particles>(style);
  }

  Harness harness;
  Ref<Node> node = Stage::ActiveScene().Child("Effect");
};

TEST_F(ParticlesTest, FlowKeepsItsRateAndDrainsWhenTheTapIsClosed) {
  Particles& jet = Add({.rate = 90, .lifetime = 2});
  harness.Wait(5);
  // In steady flow 90 a second, each living 2 s, make 180. One second after the tap closes, only
  // the 90 born in its last second are left.
  EXPECT_NEAR(jet.Count(), 180, 3);
  jet.emitting = false;
  harness.Wait(1);
  EXPECT_NEAR(jet.Count(), 90, 3);
  node->Hide().Show();
  harness.Wait(1);
  EXPECT_EQ(jet.Count(), 0);
  jet.emitting = true;
  harness.Wait(1);
  EXPECT_NEAR(jet.Count(), 90, 3);
}

TEST_F(ParticlesTest, BurstWaitsForPlayAndLeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const float next = Random::Float();
  // Seeding again rewinds the shared sequence, so the last line gets the same number only if the
  // burst drew none from it.
  Random::Seed(7);
  Particles& stars = Add({.burst = 20, .playsWhenShown = false});
  harness.Wait(0.5);
  EXPECT_FALSE(stars.IsPlaying());
  stars.Play();
  harness.Wait(0.5);
  EXPECT_EQ(stars.Count(), 20);
  harness.Wait(0.6);
  EXPECT_FALSE(stars.IsPlaying());
  EXPECT_EQ(Random::Float(), next);
}

TEST_F(ParticlesTest, OneOffEffectRemovesItsNodeAfterItsLastParticleOrWhenHidden) {
  const ParticleStyle puff{.rate = 30, .duration = 1, .destroysNodeWhenDone = true};
  Add(puff);
  harness.Wait(1.9);
  EXPECT_TRUE(node);
  harness.Wait(0.2);
  EXPECT_FALSE(node);

  node = Stage::ActiveScene().Child("Second");
  Add(puff);
  node->Hide();
  harness.Step();
  EXPECT_FALSE(node);
}

TEST_F(ParticlesTest, FliesFallsAndShrinksToNothingWithItsSize) {
  Particles& drop = Add({.colors = {{0, 0, 1}},
                         .burst = 1,
                         .lifetime = 9,
                         .speed = 3,
                         .direction = 0,
                         .spread = 0,
                         .gravity = 4,
                         .size = 2});
  harness.Wait(1);
  // After 1 s speed 3 and gravity 4 give (3, -4 / 2) = (3, -2). Size 2 reaches about 1 to each
  // side and covers x = 3.8, size 0.5 does not.
  EXPECT_THAT(ColorAt({3.8f, -2}), IsRgb(0, 0, 1));
  drop.style.size = 0.5f;
  EXPECT_THAT(ColorAt({3.8f, -2}), IsRgb(0, 0, 0));
  EXPECT_THAT(ColorAt({3, -2}), IsRgb(0, 0, 1));
  drop.style.size = -0.5f;
  EXPECT_THAT(ColorAt({3, -2}), IsRgb(0, 0, 0));
}

TEST_F(ParticlesTest, TrailStaysBehindAndOthersMoveWithTheNode) {
  node->SetLocalY(2);
  Add({.colors = {{1, 0, 0}}, .burst = 1, .speed = 0, .leavesTrail = true});
  Add({.colors = {{0, 1, 0}}, .burst = 1, .speed = 0});
  harness.Step();
  node->SetLocalX(3);
  EXPECT_THAT(ColorAt({0, 2}), IsRgb(1, 0, 0));
  EXPECT_THAT(ColorAt({3, 2}), IsRgb(0, 1, 0));
}

}  // namespace
