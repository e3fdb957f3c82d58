#pragma once

#include "platform/ui/layout/layout.h"

namespace ui {

// Gives its children equal cells, row by row, with as many columns as fit.
class Grid final : public Layout {
 public:
  struct Rule {
    Vec2 cell{100, 100};
    Vec2 spacing;
    Margins margins;
    // Where the block of cells stands: (0, 0) is the bottom left.
    Vec2 align{0.5f, 0.5f};
  };

  explicit Grid(const Rule& rule) : rule_(rule) {}

  const Rule& GetRule() const { return rule_; }
  void SetRule(const Rule& rule);

 private:
  void Arrange() override;

  Rule rule_;
};

}  // namespace ui
