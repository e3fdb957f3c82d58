#pragma once

#include <string>
#include <string_view>

#include "platform/input/collider.h"
#include "platform/motion/rig.h"
#include "platform/render/sprite.h"
#include "platform/sound/sound_source.h"

// What most screens are furnished with. Those that take a name make a child of that name; the others fill the node
// they are given.

// Sort orders. A screen's own things lie between the backdrop and the effects.
namespace Order {
inline constexpr int kBackdrop = -1000;
inline constexpr int kEffects = 700;
inline constexpr int kHints = 800;
inline constexpr int kButtons = 900;
inline constexpr int kPanels = 1000;
}  // namespace Order

inline constexpr Color kInk = Color::FromHex(0x3b2a4d);

// The least width and height, in units, that a small finger hits.
inline constexpr float kLeastTouchSize = 1.15f;
inline constexpr float kLeastButtonSize = 1.55f;

Sprite& AddBackdrop(Node& screen, std::string_view picture);
Sprite& AddSprite(Node& parent, std::string name, std::string_view picture, Vec3 position = {}, int order = 0);
// The ground shadow, `width` units wide, of the thing that stands on the parent's origin.
Sprite& AddShadow(Node& parent, float width, int order);
// One of the character rig's skins, idling with its feet on the node. It is four units tall at scale 1.
Rig& AddCharacter(Node& node, std::string_view skin, int order = 0);

// A box over the node's sprite, grown to `leastSize`. Of two that overlap, the one drawn in front is touched.
Collider& AddTouchArea(Node& node, float leastSize = kLeastTouchSize);

// A SpriteTouchHandler, or one of its kind, that only reports taps.
template <class T>
T& AddTappable(Node& node, std::string_view picture, int order = 0) {
  node.Add<Sprite>(picture, order);
  AddTouchArea(node);
  return node.Add<T>();
}

// The same, following the finger and going back when let go. Its parents must stand at the origin.
template <class T>
T& AddDraggable(Node& node, std::string_view picture, int order = 0) {
  T& handler = AddTappable<T>(node, picture, order);
  handler.dragOnTouch = true;
  handler.turnBack = true;
  return handler;
}

// An effect or a tune, which are the same in every language.
ClipRef LoadClip(std::string_view name);
// A silent source that holds that clip for a controller.
SoundSource& AddSound(Node& parent, std::string_view clip);
