#pragma once

#include "platform/scene/node.h"

class CarBase : public Component {
 public:
  Event<> Order;
  Event<> CarLeft;
};
