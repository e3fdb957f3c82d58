/*
 * Keeps a node's local position, angle and scale in step with its local_ transform, and derives
 * world values by going up through the parents. The world setters turn their value into a local
 * one through the parent and store it with the local setters, so local_ is updated there too.
 */
#include "platform/scene/node.h"

namespace {

// Under a mirrored parent, angles run the other way.
float TurnDirection(const Node& parent) {
  const Vec2 scale = parent.WorldScale();
  // Mirroring on both axes gives a positive product: that is a half turn, which keeps the
  // direction.
  return scale.x * scale.y < 0 ? -1 : 1;
}

}  // namespace

Node& Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  local_.origin = position.XY();
  return *this;
}

Node& Node::SetLocalAngle(float degrees) {
  angle_ = WrapDegrees(degrees);
  local_ = Affine::From(position_.XY(), angle_, scale_);
  return *this;
}

Node& Node::SetScale(Vec2 scale) {
  scale_ = scale;
  local_ = Affine::From(position_.XY(), angle_, scale_);
  return *this;
}

Vec3 Node::Position() const {
  Vec3 position = position_;
  for (const Node* outer = parent_; outer; outer = outer->parent_) {
    // Depth is only added up; the scale and angle of the outer nodes do not touch it.
    position = {outer->local_.Apply(position.XY()), position.z + outer->position_.z};
  }
  return position;
}

Node& Node::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  return SetLocalPosition({parent_->LocalToWorld().Inverse().Apply(position.XY()), position.z - parent_->Position().z});
}

Node& Node::SetX(float x) {
  const Vec3 now = Position();
  return SetPosition({x, now.y, now.z});
}

Node& Node::SetY(float y) {
  const Vec3 now = Position();
  return SetPosition({now.x, y, now.z});
}

float Node::Angle() const {
  // Under a mirrored parent at 30 degrees, a local angle of 10 gives 20, and SetAngle(20) gets
  // back (20 - 30) * -1 = 10.
  return parent_ ? WrapDegrees(parent_->Angle() + angle_ * TurnDirection(*parent_)) : angle_;
}

Node& Node::SetAngle(float degrees) {
  return SetLocalAngle(parent_ ? (degrees - parent_->Angle()) * TurnDirection(*parent_) : degrees);
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Affine Node::LocalToWorld() const {
  Affine map = local_;
  for (const Node* outer = parent_; outer; outer = outer->parent_) map = outer->local_ * map;
  return map;
}
