#pragma once

#include "platform/input/collider.h"

// A place on the town map that may be burning.
class FirePoint : public Component {
 public:
  int Number() const { return number; }
  void SetNumber(int value) { number = value; }
  void Collider(bool enabled) { GetNode().Get<::Collider>()->SetEnabled(enabled); }
  Node& GetTransform() const { return GetNode(); }

 private:
  int number = 0;
};
