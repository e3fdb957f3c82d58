/*
 * Supplies the particle bursts, hint hand, veil and idle swaying that scenes use for decoration.
 * The repeating movements have no timers of their own: CycleShare() turns the clock into a share
 * of a cycle, and the hand and Sway work out their pose from it. HintHand moves only its drawing,
 * while Sway really changes its node.
 */
#include "scenes/common/effects.h"

#include "platform/motion/ease.h"
#include "platform/scene/clock.h"

namespace {

// Gives a value from 0 up to 1. With a cycle of 2 seconds, a phase of 0.25 and the clock at 5, it
// is the fraction of 2.75, so 0.75. The sum stays in double until the whole cycles are gone, since
// a float would grow coarse as the clock runs on.
float CycleShare(float seconds, float phase = 0, bool inRealTime = false) {
  const double now = inRealTime ? Clock::ExactRealNow() : Clock::ExactNow();
  return static_cast<float>(std::fmod(now / seconds + phase, 1.0));
}

// Moves only in the drawing, so that its node stays wherever the game puts it.
class HintHand final : public Sprite {
 public:
  HintHand(Vec2 drag, int order) : Sprite("common/hand", order), drag_(drag) {}

  void Draw(const Painter& painter) override {
    // No drag means tapping. At lift 0 the hand is on the spot at scale 0.9, and at lift 1 it is
    // drawn back by {0.12, -0.25} at scale 1.05.
    if (drag_ == Vec2{}) {
      const float lift = 0.5f + 0.5f * std::cos(2 * kPi * CycleShare(0.9f));
      const float scale = 0.9f + 0.15f * lift;
      return Sprite::Draw(painter.Transformed(Affine::From(Vec2{0.12f, -0.25f} * lift, 0, {scale, scale})));
    }
    // Stretching the share and clamping it makes the hand rest at either end for a sixth of the 2
    // seconds, so that start and goal can be made out.
    const float way = ApplyEase(Ease::InOutSine, Clamp01(CycleShare(2) * 1.5f - 0.25f));
    Sprite::Draw(painter.Transformed(Affine::From(drag_ * way)));
  }

 private:
  Vec2 drag_;
};

}  // namespace

Particles& AddStars(Node& parent, Vec3 position, int order) {
  const ParticleStyle style{.pictures = {"common/star"},
                            .burst = 14,
                            .lifetime = {0.8f, 1.3f},
                            .speed = {3, 7},
                            .gravity = 7,
                            .drag = 1,
                            .spin = {-200, 200},
                            .size = 0.6f,
                            .sizeFactor = {0.6f, 1.2f},
                            .playsWhenShown = false};
  return parent.Child("Stars", position).Add<Particles>(style, order);
}

// One run gives 5 glints at once and 14 more over its second, about 19 in all.
Particles& AddSparkles(Node& parent, Vec3 position, Vec2 area, int order) {
  const ParticleStyle style{.pictures = {"common/sparkle"},
                            .burst = 5,
                            .rate = 14,
                            .duration = 1,
                            .lifetime = {0.5f, 0.9f},
                            .area = area,
                            .speed = {0.1f, 0.5f},
                            .spin = {-90, 90},
                            .size = 0.7f,
                            .sizeFactor = {0.6f, 1.2f},
                            .fadeIn = 0.3f,
                            .playsWhenShown = false};
  return parent.Child("Sparkles", position).Add<Particles>(style, order);
}

// A run releases 30 pieces at once and 45 a second for 2 seconds, about 120. The last ones live up
// to 3.5 seconds, so the rain can go on for 5.5 seconds after Play().
Particles& AddConfetti(Node& parent, int order) {
  const ParticleStyle style{.pictures = {"common/confetti"},
                            .colors = {Color::FromHex(0xf0483e), Color::FromHex(0xffc93c), Color::FromHex(0x5fc94e),
                                       Color::FromHex(0x3f9bf0), Color::FromHex(0xff7fa8)},
                            .burst = 30,
                            .rate = 45,
                            .duration = 2,
                            .lifetime = {2.5f, 3.5f},
                            .area = {20, 0.5f},
                            .speed = {2, 5},
                            .direction = 270,
                            .spread = 70,
                            .gravity = 3,
                            .drag = 0.8f,
                            .angle = {0, 360},
                            .spin = {-300, 300},
                            .size = 0.36f,
                            .playsWhenShown = false};
  return parent.Child("Confetti", {0, 7}).Add<Particles>(style, order);
}

Sprite& AddHintHand(Node& node, Vec2 drag, int order) { return node.Add<HintHand>(drag, order); }

void Veil::Draw(const Painter& painter) {
  // Only the drawing depends on the strength. The collider that AddVeil puts beside it does not,
  // and a veil at strength 0 is merely unseen.
  if (strength > 0) painter.DrawRect(Rect::Around({}, kSize), kInk.WithAlpha(0.45f * strength));
}

// The pose found here is the middle of every swing, so position, angle and scale should be set
// before the node wakes.
void Sway::OnWake() {
  position_ = GetNode().LocalPosition();
  angle_ = GetNode().LocalAngle();
  scale_ = GetNode().Scale();
}

// Always starts from the stored pose, so errors do not add up. A part whose amount is zero is left
// alone and may be moved by others; the rest is overwritten each frame. The play button, at scale
// 1.7 with a growth of 0.05, swings between 1.615 and 1.785.
void Sway::OnFrame() {
  const float swing = std::sin(2 * kPi * CycleShare(seconds, phase, inRealTime));
  if (shift != Vec2{}) GetNode().SetLocalPosition(position_ + Vec3(shift * swing));
  if (degrees != 0) GetNode().SetLocalAngle(angle_ + degrees * swing);
  if (growth != 0) GetNode().SetScale(scale_ * (1 + growth * swing));
}
