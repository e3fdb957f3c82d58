/*
 * Supplies workshop scenes with a tappable button, a smoke emitter that waits to be started, and a
 * component that ties a character's animation to whether an effect is playing.
 */
#include "scenes/workshop/fittings.h"

#include "scenes/common/effects.h"

SpriteTouchHandler& AddFixButton(Node& view, std::string name, std::string_view picture, Vec2 position) {
  // The node is returned still hidden, so the caller has to show it when the button is due.
  Node& node = view.Child(std::move(name), position).Hide();
  auto& breath = node.Add<Sway>();
  breath.growth = 0.06f;
  breath.seconds = 1.2f;
  return AddTappable<SpriteTouchHandler>(node, picture, Order::kEffects + 1);
}

Particles& AddEngineSmoke(Node& parent, Vec2 position, int order) {
  const ParticleStyle style{.pictures = {"common/puff"},
                            .colors = {Color::FromHex(0x8d89a6), Color::FromHex(0xb3aec6), Color::FromHex(0x77709a)},
                            .rate = 5,
                            .lifetime = {1.4f, 2},
                            .area = {0.9f, 0.1f},
                            .speed = {1.2f, 1.8f},
                            .spread = 40,
                            .spin = {-30, 30},
                            .size = 0.8f,
                            .endSizeFactor = 2.2f,
                            .fadeIn = 0.1f,
                            .fadeOut = 0.5f,
                            .leavesTrail = true,
                            .playsWhenShown = false};
  return parent.Child("Smoke", position).Add<Particles>(style, order);
}

void Reaction::OnFrame() {
  // The node must also carry a Rig, since the result is used without a check.
  Rig& rig = *GetNode().Get<Rig>();
  const std::string& wanted = cause_->IsPlaying() ? during_ : otherwise_;
  // Loop is called just on a change, so an animation that is already running is not requested
  // again every frame.
  if (rig.Animation() != wanted) rig.Loop(wanted);
}
