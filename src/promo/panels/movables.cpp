/*
 * Moves the parts of a promo strip by a distance per frame that is set from outside through
 * SetSpeed. On the first frame MovableObject lines its first cell up with the window and spawns
 * copies behind it; after that OnFrame shifts the cells and wraps those that leave. Placing or
 * wrapping a cell calls ItemRepositioned, where MovableIcon asks the PromoAnimatedUI above it for
 * the cell's next app. RotatableObject turns its own node instead.
 */
#include "promo/panels/movables.h"

#include "platform/core/log.h"
#include "platform/ui/visuals/image.h"
#include "promo/panels/promo_animated_ui.h"
#include "promo/panels/promo_buttons.h"

namespace PromoPlugin {

void MovableObject::OnFirstFrame() {
  const Rect window = mask->WorldBounds();
  Node& first = obj->GetNode();
  // Brings the cell's far edge onto the window's, so that the copies can be laid out backwards
  // from it.
  first.SetPosition(first.Position().XY() + OnAxis(Along(window.max - obj->WorldBounds().max)));
  AddCell(*obj);

  const float length = Along(obj->WorldBounds().Size());
  // A window of 500 and cells of 200 give (500 - 100) / 200 = 2 copies, a chain of 600. A cell
  // without length gets one copy, which avoids dividing by zero.
  const float copies = length > 0 ? std::ceil((Along(window.Size()) - 0.5f * length) / length) : 1;
  for (int k = 1; k <= std::max(1, static_cast<int>(copies)); ++k) {
    Node& copy = first.Parent()->Spawn(first.name, cell);
    ui::BoxOf(copy).SetPlace(obj->GetPlace());
    copy.SetScale(first.Scale()).SetLocalAngle(first.LocalAngle());
    copy.SetPosition(first.Position() - OnAxis(length * static_cast<float>(k)));
    AddCell(ui::BoxOf(copy));
  }
}

void MovableObject::AddCell(ui::Box& box) {
  items_to_move.emplace_back(box);
  ItemRepositioned(static_cast<int>(items_to_move.size()) - 1);
}

// Cells move in canvas units, but are tested and wrapped in the world's.
void MovableObject::OnFrame() {
  const float step = speed * acceleration;
  if (step == 0) return;
  const Rect window = mask->WorldBounds();
  const float chain = Along(obj->WorldBounds().Size()) * static_cast<float>(items_to_move.size());
  for (int i = 0; i < std::ssize(items_to_move); ++i) {
    ui::Box& item = *items_to_move[i];
    const Rect bounds = item.SetOffset(item.Offset() + OnAxis(step)).WorldBounds();
    const bool out = step > 0 ? Along(bounds.min) > Along(window.max) : Along(bounds.max) < Along(window.min);
    if (!out) continue;
    // Jumps by the whole chain against the movement: at a step of -3, a chain of 600 moves the
    // cell by +600, behind the last one.
    item.GetNode().SetPosition(item.GetNode().Position() - OnAxis(std::copysign(chain, step)));
    ItemRepositioned(i);
  }
}

void MovableIcon::OnFirstFrame() {
  Vec2 size = obj->Size();
  if (direction == Directions::Vertical) {
    // A window 500 high and a cell 100 wide give a length of 600, the window plus one square icon.
    // This must happen before the base class measures the cell to count and space the copies.
    size.y = std::max(size.y, mask->Size().y + size.x);
  } else {
    size.x = std::max(size.x, mask->Size().x + size.y);
  }
  obj->SetSize(size);
  MovableObject::OnFirstFrame();
}

void MovableIcon::ItemRepositioned(int index) {
  Node& item = items_to_move[index]->GetNode();
  if (auto* image = item.Get<ui::Image>()) image->keepsAspect = true;
  auto* promo_animator = GetNode().GetAbove<PromoAnimatedUI>();
  if (!promo_animator) return Log::Error("PromoAnimatedUI not found on scene");
  if (auto* icon = item.GetBelow<PromoButton>()) {
    promo_animator->OnItemRepositioned(*icon, static_cast<int>(items_to_move.size()));
  }
}

void RotatableObject::OnWake() {
  if (!GetNode().Get<ui::Box>()) SetEnabled(false);
  // Puts the preset speed through the acceleration once: 2 with an acceleration of 3 becomes 6.
  SetSpeed(speed);
}

void RotatableObject::OnFrame() {
  if (speed != 0) GetNode().SetLocalAngle(GetNode().LocalAngle() + speed);
}

}  // namespace PromoPlugin
