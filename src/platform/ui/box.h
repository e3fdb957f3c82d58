#pragma once

#include <array>

#include "platform/scene/node.h"

namespace ui {

// Where a box stands in its parent's box, y up. Anchors are shares of the parent, from (0, 0) at its bottom left.
struct Place {
  Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  // From the anchors to the pivot.
  Vec2 offset;
  // Added to the span between the anchors, so it is the whole size when they meet.
  Vec2 extraSize{100, 100};
  // The point of the box, in shares of it, at which its node stands.
  Vec2 pivot{0.5f, 0.5f};

  bool operator==(const Place&) const = default;
};

constexpr Place Pinned(Vec2 anchor, Vec2 offset, Vec2 size = {}) { return {{anchor, anchor}, offset, size}; }
constexpr Place Centred(Vec2 offset = {}, Vec2 size = {}) { return Pinned({0.5f, 0.5f}, offset, size); }
constexpr Place Between(Vec2 anchorMin, Vec2 anchorMax) { return {{anchorMin, anchorMax}, {}, {}}; }
constexpr Place Stretched(float margin = 0) { return {{{0, 0}, {1, 1}}, {}, {-2 * margin, -2 * margin}}; }

// The rectangle of a node on a canvas. It follows its parent's box; moving the node itself changes its offset. What is
// read is always up to date, layouts included.
class Box final : public Component {
 public:
  // A row, column or grid above leaves this box where it is.
  void SetIgnoresLayout(bool ignores);
  bool IgnoresLayout() const { return ignoresLayout_; }

  Place GetPlace() const;
  Rect Anchors() const { return GetPlace().anchors; }
  Vec2 Offset() const { return GetPlace().offset; }
  Vec2 ExtraSize() const { return GetPlace().extraSize; }
  Vec2 Pivot() const { return place_.pivot; }

  // Each of these leaves the rest of the place as it is, so new anchors or a new pivot move the box.
  Box& SetPlace(const Place& place);
  Box& SetAnchors(Vec2 min, Vec2 max);
  Box& SetOffset(Vec2 offset);
  Box& SetExtraSize(Vec2 extraSize);
  Box& SetPivot(Vec2 pivot);

  Vec2 Size() const;
  Box& SetSize(Vec2 size);

  // In the node's own space.
  Rect Bounds() const;
  Rect WorldBounds() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const;

  // Between the node's own space and screen pixels, through the canvas above.
  Rect ScreenBounds() const;
  Vec2 FromScreen(Vec2 pixel) const;

  // Null under a node without a box.
  Box* ParentBox() const { return parent_.Get(); }

 private:
  void OnAttached() override;
  void OnEnabled() override { InvalidateParentLayout(); }
  void OnDisabled() override { InvalidateParentLayout(); }
  void OnRelinked(bool keptWorldPlace) override;

  Place CurrentPlace() const;
  Rect ParentBounds() const;
  Vec2 AnchorPoint() const;
  void Refit();
  void InvalidateParentLayout() const;

  Ref<Box> parent_;
  Place place_;
  Vec2 size_;
  Rect bounds_;
  // Where Refit left the node and the anchors; any other position means that somebody has moved the node since.
  Vec2 fittedPosition_;
  Vec2 fittedAnchor_;
  bool ignoresLayout_ = false;
};

// The node's box, added when it has none.
inline Box& BoxOf(Node& node) { return node.GetOrAdd<Box>(); }

// A component that needs a box on its node.
class Element : public Component {
 public:
  Box& GetBox() const { return *box_; }

 protected:
  void OnAttached() override { box_ = BoxOf(GetNode()); }

 private:
  Ref<Box> box_;
};

}  // namespace ui
