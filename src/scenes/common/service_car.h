#pragma once

#include <string_view>

#include "game/service/car/car_base.h"

// The customers' car faces right and stands on its node, midway between the wheels. It is 9.4 units long and 5.3 tall.
namespace ServiceCar {

inline constexpr Vec2 kFrontWheel{2.55f, 1};
inline constexpr Vec2 kBackWheel{-2.55f, 1};
inline constexpr float kWheelRadius = 1;
// The four bolt holes lie this far from a wheel's centre, along both x and y.
inline constexpr float kBoltOffset = 0.3f;

// The rig's sort order. The driver, the cabin and the shadow take the three below it.
inline constexpr int kOrder = 10;

struct Setup {
  // "default" is white, to be painted with CarBase::SetColor; the others are "Car1Red", "Car2Azure" and so on.
  std::string_view skin = "default";
  // A skin of the character rig.
  std::string_view driver = "DogBoy";
  Vec2 parking;
  float speed = 7;
};

// Gives the car's node the children "Shadow" and "Body", which has the rig and, below it, "Driver". The three points of
// the route become the node's siblings; the start and the finish are out of sight in the widest window.
void Build(CarBase& car, const Setup& setup);

Rig& DriverOf(const CarBase& car);

}  // namespace ServiceCar

template <std::derived_from<CarBase> T>
T& AddServiceCar(Node& node, const ServiceCar::Setup& setup) {
  T& car = node.Add<T>();
  ServiceCar::Build(car, setup);
  return car;
}
