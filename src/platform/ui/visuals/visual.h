#pragma once

#include <vector>

#include "platform/render/painter.h"
#include "platform/ui/box.h"

namespace ui {

// What the canvas above draws in a node's box: parents first, then their children in order.
class Visual : public Element {
 public:
  Color color = kWhite;
  // A finger that lands in the box belongs to the canvas, even where nothing is to be seen.
  bool blocksTouches = true;

  virtual void Draw(const Painter& painter) = 0;
  virtual void ListPictures(std::vector<Picture>& /*pictures*/) const {}
};

// A component that changes how its node, and all below it, is drawn and touched.
class Filter {
 public:
  virtual Painter Apply(const Painter& painter) const = 0;
  // The point is in the node's own space.
  virtual bool AdmitsTouch(Vec2 /*point*/) const { return true; }

 protected:
  ~Filter() = default;
};

}  // namespace ui
