/*
 * Holds the small builders that the scenes share for pictures, shadows, characters, touch areas
 * and sounds. The Add functions return the component they made, so a caller can adjust it or reach
 * its node.
 */
#include "scenes/common/props.h"

Sprite& AddBackdrop(Node& screen, std::string_view picture) {
  return AddSprite(screen, "Backdrop", picture, {}, Order::kBackdrop);
}

Sprite& AddSprite(Node& parent, std::string name, std::string_view picture, Vec3 position, int order) {
  return parent.Child(std::move(name), position).Add<Sprite>(picture, order);
}

Sprite& AddShadow(Node& parent, float width, int order) {
  Sprite& shadow = AddSprite(parent, "Shadow", "common/shadow", {}, order);
  // Scales the picture to the wanted width but caps the height at 1.3, so wide shadows stay flat.
  // A picture 2 units wide, asked for 6.4, gets the scale {3.2, 1.3}.
  const float scale = width / shadow.picture.Size().x;
  shadow.GetNode().SetScale({scale, std::min(scale, 1.3f)});
  return shadow;
}

Rig& AddCharacter(Node& node, std::string_view skin, int order) {
  return node.Add<Rig>("character", order).SetSkin(skin).Loop("Idle");
}

Collider& AddTouchArea(Node& node, float leastSize) {
  // Needs the sprite to be on the node already; without one the area is just a square of the least
  // size.
  const Sprite* sprite = node.Get<Sprite>();
  const Rect bounds = sprite ? sprite->LocalBounds() : Rect{};
  const Vec2 size{std::max(bounds.Size().x, leastSize), std::max(bounds.Size().y, leastSize)};
  Collider& area = node.Add<Collider>(Outline::Box(size, bounds.Centre()));
  if (sprite) area.priority = sprite->sortOrder;
  return area;
}

ClipRef LoadClip(std::string_view name) { return SoundClip::Load("Sounds/NonLanguage/" + std::string(name)); }

SoundSource& AddSound(Node& parent, std::string_view clip) {
  auto& source = parent.Child(std::string(clip)).Add<SoundSource>();
  source.SetClip(LoadClip(clip));
  return source;
}
