#pragma once

#include "platform/scene/node.h"

// Keeps its node at an edge or the middle of the screen, plus an offset in world units.
class Alignment : public Component {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;
  // Every frame, and not only when shown.
  bool isUpdate = false;

  void SetAlignment();

 private:
  void OnEnabled() override { SetAlignment(); }
  void OnFrame() override;
};
