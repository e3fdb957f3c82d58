#pragma once

#include "platform/scene/component.h"

namespace Daxo {

// Snaps its node to an edge or the centre of the screen, once.
class Alignment : public Component {
 public:
  enum class vAlignment { none, top, center, bottom };
  enum class hAlignment { none, left, center, right };

  // The offsets are then shares: of half the screen from the centre, and otherwise of the coordinate itself.
  bool relative = false;
  // Otherwise it waits for its first frame.
  bool awakeApply = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void SetAlignment();
  // Takes the node's present place as shares from the centre.
  void GetRelativePosition();

 private:
  void OnWake() override { applyWhenEnabled_ = awakeApply; }
  void OnEnabled() override;
  void OnFirstFrame() override;

  float WithOffset(float coordinate, float offset, bool centred, float halfExtent) const;

  bool applyWhenEnabled_ = false;
};

}  // namespace Daxo
