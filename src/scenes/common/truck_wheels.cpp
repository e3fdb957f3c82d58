#include "scenes/common/truck_wheels.h"

RollingWheels& AddTruckWheels(Node& body) {
  // The outer edge of the tyre in its picture.
  constexpr float kTyreRadius = 0.695f;
  return body.Add<RollingWheels>(std::vector<std::string>{"wheelRear", "wheelFront"}, kTyreRadius);
}
