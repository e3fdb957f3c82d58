#pragma once

#include "platform/ui/layout/layout.h"

namespace ui {

// Gives its box a fixed shape, as large as fits inside the parent or as small as covers it. The box is anchored to the
// whole parent, so its extra size is the difference between the two, and its pivot says which side it keeps to.
class AspectFit final : public Layout {
 public:
  enum class Mode { Inside, Cover };

  explicit AspectFit(Mode mode, float widthOverHeight = 1) : mode_(mode), ratio_(widthOverHeight) {}

  void SetRatio(float widthOverHeight);

 private:
  void Arrange() override;

  Mode mode_;
  float ratio_;
};

}  // namespace ui
