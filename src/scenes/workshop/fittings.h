#pragma once

#include <string>
#include <string_view>

#include "game/shell/input/sprite_touch_handler.h"
#include "platform/motion/particles.h"
#include "platform/motion/rig.h"

// What the car view and the engine view both have.

// Hidden until it is needed; it breathes to be noticed.
SpriteTouchHandler& AddFixButton(Node& view, std::string name, std::string_view picture, Vec2 position);
// Rises from Play() until Stop().
Particles& AddEngineSmoke(Node& parent, Vec2 position, int order);

// Makes the character on its node act out an animation for as long as an effect plays, and another otherwise.
class Reaction final : public Component {
 public:
  Reaction(Particles& cause, std::string during, std::string otherwise)
      : cause_(cause), during_(std::move(during)), otherwise_(std::move(otherwise)) {}

 private:
  void OnFrame() override;

  Ref<Particles> cause_;
  std::string during_;
  std::string otherwise_;
};
