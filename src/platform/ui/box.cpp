/*
 * Works out a box's rectangle from its place and its parent's rectangle, and moves the node to
 * match. Refit does this and carries a change of bounds down to the boxes of child nodes. Nodes
 * can also be moved directly, so CurrentPlace compares the node's position with the one Refit left
 * and turns a difference into a new offset. Public reads of the geometry settle pending layouts
 * first; the private helpers use the fields as they stand.
 */
#include "platform/ui/box.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout.h"

namespace ui {
namespace {

Affine LocalToScreen(const Node& node) {
  const Canvas* canvas = node.GetAbove<Canvas>();
  return canvas ? canvas->WorldToScreen() * node.LocalToWorld() : node.LocalToWorld();
}

}  // namespace

void Box::SetIgnoresLayout(bool ignores) {
  ignoresLayout_ = ignores;
  InvalidateParentLayout();
}

Place Box::GetPlace() const {
  Layout::Settle();
  return CurrentPlace();
}

Box& Box::SetPlace(const Place& place) {
  if (place == CurrentPlace()) return *this;
  if (place.extraSize != place_.extraSize || place.pivot != place_.pivot) InvalidateParentLayout();
  place_ = place;
  Refit();
  return *this;
}

// Moving the node alters only the offset, so that part comes from CurrentPlace and the others
// straight from place_.
Box& Box::SetAnchors(Vec2 min, Vec2 max) {
  return SetPlace({{min, max}, CurrentPlace().offset, place_.extraSize, place_.pivot});
}

Box& Box::SetOffset(Vec2 offset) { return SetPlace({place_.anchors, offset, place_.extraSize, place_.pivot}); }

Box& Box::SetExtraSize(Vec2 extraSize) {
  return SetPlace({place_.anchors, CurrentPlace().offset, extraSize, place_.pivot});
}

Box& Box::SetPivot(Vec2 pivot) { return SetPlace({place_.anchors, CurrentPlace().offset, place_.extraSize, pivot}); }

Vec2 Box::Size() const {
  Layout::Settle();
  return size_;
}

Box& Box::SetSize(Vec2 size) {
  Layout::Settle();
  // The anchors already supply a share of the parent. In a parent 400 wide, anchors from 0 to 0.5
  // give 200, so a width of 250 needs 50 extra.
  return SetExtraSize(size - ParentBounds().Size() * place_.anchors.Size());
}

Rect Box::Bounds() const {
  Layout::Settle();
  return bounds_;
}

Rect Box::WorldBounds() const {
  // Read before the matrix, because settling a layout can move the node.
  const Rect bounds = Bounds();
  return GetNode().LocalToWorld().BoundsOf(bounds);
}

std::array<Vec2, 4> Box::WorldCorners() const {
  const auto [min, max] = Bounds();
  const Affine toWorld = GetNode().LocalToWorld();
  return {toWorld.Apply(min), toWorld.Apply({min.x, max.y}), toWorld.Apply(max), toWorld.Apply({max.x, min.y})};
}

Rect Box::ScreenBounds() const {
  const Rect bounds = Bounds();
  return LocalToScreen(GetNode()).BoundsOf(bounds);
}

Vec2 Box::FromScreen(Vec2 pixel) const {
  Layout::Settle();
  return LocalToScreen(GetNode()).Inverse().Apply(pixel);
}

void Box::OnAttached() {
  // The node's position becomes the offset. Recording it as fitted too keeps CurrentPlace from
  // taking it for a later move.
  place_.offset = fittedPosition_ = GetNode().LocalPosition().XY();
  OnRelinked(false);
  // Child boxes that were there before this one have to find it as their parent.
  for (const Node* child : GetNode().Children()) {
    if (Box* box = child->Get<Box>()) box->OnRelinked(false);
  }
}

void Box::OnRelinked(bool keptWorldPlace) {
  // Called on both sides of the change of parent_, so that the old parent and the new one each
  // redo their layouts.
  InvalidateParentLayout();
  const Node* parent = GetNode().Parent();
  parent_ = parent ? parent->Get<Box>() : nullptr;
  InvalidateParentLayout();
  place_ = CurrentPlace();
  // Refit adds the anchor point to the offset, so subtracting it here keeps the node where it is.
  if (keptWorldPlace) place_.offset = GetNode().LocalPosition().XY() - AnchorPoint();
  Refit();
}

Place Box::CurrentPlace() const {
  Place place = place_;
  const Vec3 position = GetNode().LocalPosition();
  // With the anchor at 200, a node moved to x 230 gets an offset of 30. The axes are tested apart,
  // so a move in x leaves the y offset alone.
  if (position.x != fittedPosition_.x) place.offset.x = position.x - fittedAnchor_.x;
  if (position.y != fittedPosition_.y) place.offset.y = position.y - fittedAnchor_.y;
  return place;
}

Rect Box::ParentBounds() const { return parent_ ? parent_->bounds_ : Rect{}; }

Vec2 Box::AnchorPoint() const {
  const Rect parent = ParentBounds();
  // For a parent from -200 to 200, anchors 0 to 0.5 and pivot 0.5, x is -200 + 400 * 0.25 = -100.
  return parent.min + parent.Size() * (place_.anchors.min + place_.anchors.Size() * place_.pivot);
}

void Box::Refit() {
  Node& node = GetNode();
  fittedAnchor_ = AnchorPoint();
  fittedPosition_ = fittedAnchor_ + place_.offset;
  node.SetLocalPosition({fittedPosition_, node.LocalPosition().z});

  size_ = ParentBounds().Size() * place_.anchors.Size() + place_.extraSize;
  // The node stands at the origin of these bounds: a width of 100 with pivot 0.25 runs from -25 to
  // 75.
  const Rect bounds{-size_ * place_.pivot, size_ * (Vec2{1, 1} - place_.pivot)};
  // Children depend on these bounds and not on the node's position, so the descent ends here when
  // they are unchanged.
  if (std::exchange(bounds_, bounds) == bounds) return;
  Layout::InvalidateAllOn(node);
  for (const Node* child : node.Children()) {
    if (Box* box = child->Get<Box>()) {
      // Takes in a child's own move before Refit overwrites the position that reveals it.
      box->place_ = box->CurrentPlace();
      box->Refit();
    }
  }
}

void Box::InvalidateParentLayout() const {
  if (parent_) Layout::InvalidateAllOn(parent_->GetNode());
}

}  // namespace ui
