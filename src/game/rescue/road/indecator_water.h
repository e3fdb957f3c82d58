#pragma once

#include "platform/ui/visuals/image.h"

// The gauge of the truck's tank. A full tank ends the drive.
class IndecatorWater : public Component {
 public:
  Ref<ui::Image> notch;

  void Init() { notch->fill.amount = 0; }
  void AddWater(float value);
  float waterCount() const { return notch->fill.amount; }
};
