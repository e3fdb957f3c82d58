#pragma once

#include "platform/motion/particles.h"
#include "scenes/common/props.h"

// Each makes a child that bursts at every Play().
Particles& AddStars(Node& parent, Vec3 position = {}, int order = Order::kEffects);
Particles& AddSparkles(Node& parent, Vec3 position = {}, Vec2 area = {2, 2}, int order = Order::kEffects);
// Rains from above the window.
Particles& AddConfetti(Node& parent, int order = Order::kEffects);

// Makes the node a hand whose fingertip is on it, and which taps for as long as it is shown. With a `drag` it slides
// that far instead, over and over.
Sprite& AddHintHand(Node& node, Vec2 drag = {}, int order = Order::kHints);

// Dims all that is drawn before it.
class Veil final : public Drawable {
 public:
  static constexpr Vec2 kSize{100, 100};

  float strength = 1;

  void Draw(const Painter& painter) override;
};

// Movement for looks only, worked out from game time: it needs no starting and leaves nothing running.
class Sway final : public Component {
 public:
  float seconds = 2;
  // A share of the cycle, to keep neighbours out of step.
  float phase = 0;
  // Each swings this far either way from where the node was built.
  Vec2 shift;
  float degrees = 0;
  float growth = 0;
  // Also while game time stands still.
  bool inRealTime = false;

 private:
  void OnWake() override;
  void OnFrame() override;

  Vec3 position_;
  float angle_ = 0;
  Vec2 scale_;
};
