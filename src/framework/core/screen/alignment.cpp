/*
 * Moves its node to an edge or the centre of the camera's view, each axis on its own, and applies
 * an offset. If no camera is found on enabling, the flag stays set and OnFirstFrame catches up.
 */
#include "framework/core/screen/alignment.h"

#include "framework/core/screen/get_screen.h"
#include "platform/scene/node.h"

namespace Daxo {

void Alignment::SetAlignment() {
  const Rect view = GetScreen::FindCamera()->View();
  const Vec2 half = view.Size() / 2;
  Vec3 place = GetNode().Position();
  if (hAlign == hAlignment::left) place.x = view.min.x;
  if (hAlign == hAlignment::center) place.x = view.Centre().x;
  if (hAlign == hAlignment::right) place.x = view.max.x;
  if (vAlign == vAlignment::top) place.y = view.max.y;
  if (vAlign == vAlignment::center) place.y = view.Centre().y;
  if (vAlign == vAlignment::bottom) place.y = view.min.y;
  // With alignment none the node's own coordinate is the base, so each further call applies the
  // offset again.
  place.x = WithOffset(place.x, xOffset, hAlign == hAlignment::center, half.x);
  place.y = WithOffset(place.y, yOffset, vAlign == vAlignment::center, half.y);
  GetNode().SetPosition(place);
}

void Alignment::GetRelativePosition() {
  hAlign = hAlignment::center;
  vAlign = vAlignment::center;
  const Rect view = GetScreen::FindCamera()->View();
  const Vec2 half = view.Size() / 2;
  const Vec2 fromCentre = GetNode().Position().XY() - view.Centre();
  // With the centre at 2, half 4 and the node at 5 this gives 0.75; SetAlignment in relative mode
  // returns 2 + 4 * 0.75 = 5.
  if (half.x != 0) xOffset = fromCentre.x / half.x;
  if (half.y != 0) yOffset = fromCentre.y / half.y;
}

// A camera that wakes together with this node cannot be found until it has been enabled.
void Alignment::OnEnabled() {
  if (applyWhenEnabled_ && GetScreen::FindCamera()) {
    applyWhenEnabled_ = false;
    SetAlignment();
  }
}

void Alignment::OnFirstFrame() {
  if (std::exchange(applyWhenEnabled_, false) || !awakeApply) SetAlignment();
}

float Alignment::WithOffset(float coordinate, float offset, bool centred, float halfExtent) const {
  if (!relative) return coordinate + offset;
  // At an edge the coordinate itself is scaled: 8 with offset 0.9 gives 7.2.
  return centred ? coordinate + halfExtent * offset : coordinate * offset;
}

}  // namespace Daxo
