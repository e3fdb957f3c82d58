#pragma once

#include "platform/scene/node.h"

class FirePoint : public Component {
 public:
  int number = 0;

  int Number() const { return number; }
};
