#pragma once

#include "platform/scene/node.h"

class Window : public Component {
 public:
  void WindowTap() {}
};
