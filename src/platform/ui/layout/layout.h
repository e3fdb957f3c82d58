#pragma once

#include <vector>

#include "platform/ui/box.h"

namespace ui {

struct Margins {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

// Places boxes by a rule. It runs only after its box, its children or its rule have changed.
class Layout : public Element {
 public:
  static void InvalidateAllOn(const Node& node);
  // Runs the layouts that are out of date. Reading a box does so, and so does the frame before it draws.
  static void Settle();

 protected:
  virtual void Arrange() = 0;
  void Invalidate();

  // The shown children that do not ignore layouts, in order.
  std::vector<Box*> Members() const;
  Vec2 InnerSize(const Margins& margins) const;
  // `corner` runs right and down from the top left of the inside of the margins.
  static void Put(Box& member, const Margins& margins, Vec2 corner, Vec2 size);

 private:
  void OnEnabled() override { Invalidate(); }

  bool queued_ = false;
};

}  // namespace ui
