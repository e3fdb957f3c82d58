/*
 * Sets out a car's route as three siblings of its node and builds the shadow, rig, cabin and
 * driver under it, so the node needs its name and its parent before Build runs.
 */
#include "scenes/common/service_car.h"

#include "scenes/common/props.h"

namespace ServiceCar {

void Build(CarBase& car, const Setup& setup) {
  constexpr float kOutOfSight = 17;
  Node& node = car.GetNode();
  car.carTransform = node;
  car.start = node.Parent()->Child(node.name + "Start", {-kOutOfSight, setup.parking.y});
  car.parking = node.Parent()->Child(node.name + "Parking", setup.parking);
  car.finish = node.Parent()->Child(node.name + "Finish", {kOutOfSight, setup.parking.y});
  car.speed = setup.speed;
  node.SetLocalPosition(car.start->LocalPosition());

  AddShadow(node, 9.6f, kOrder - 3);
  Rig& rig = node.Child("Body").Add<Rig>("service_car", kOrder).SetSkin(setup.skin);
  car.carAnimation = rig;
  Node& body = rig.Mount("body");
  AddSprite(body, "Cabin", "car/cabin", {}, kOrder - 2);
  AddCharacter(body.Child("Driver", {0.05f, 1.72f}).SetScale(0.72f), setup.driver, kOrder - 1);
}

// Follows the rig that Build stored in carAnimation, so Build must have run first.
Rig& DriverOf(const CarBase& car) { return *car.carAnimation->GetNode().Find("Driver")->Get<Rig>(); }

}  // namespace ServiceCar
