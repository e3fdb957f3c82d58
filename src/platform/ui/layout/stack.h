#pragma once

#include "platform/ui/axis.h"
#include "platform/ui/layout/layout.h"

namespace ui {

// Lines its children up in a row, from the left, or in a column, from the top.
class Stack final : public Layout {
 public:
  struct Rule {
    Axis axis = Axis::Horizontal;
    float spacing = 0;
    Margins margins;
    // Otherwise the children share the length equally.
    bool keepLengths = false;
    // Otherwise they are as thick as the stack.
    bool keepThickness = false;
    // Where children that keep their size gather: (0, 0) is the bottom left.
    Vec2 align{0.5f, 0.5f};
  };

  explicit Stack(const Rule& rule) : rule_(rule) {}

 private:
  void Arrange() override;

  Rule rule_;
};

}  // namespace ui
