#include "game/service/tireservice/bolts/set_bolt_enable.h"
#include "scenes/tireservice/layout.h"

namespace TireHall {
namespace {

using ServiceCar::kBackWheel;
using ServiceCar::kFrontWheel;

std::vector<Ref<Node>> AddBolts(Node& wheel) {
  std::vector<Ref<Node>> bolts;
  for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    Node& bolt = wheel.Child("bolt_" + std::to_string(bolts.size() + 1), corner * ServiceCar::kBoltOffset);
    bolt.Add<Sprite>("car/bolt", ServiceCar::kOrder + 1);
    AddSprite(bolt, "Highlight", "tireservice/bolt_ring", {}, ServiceCar::kOrder + 2).GetNode().Add<Blinking>();
    Particles& sparkles = AddSparkles(bolt, {}, {0.4f, 0.4f});
    sparkles.style.size = 0.35f;
    sparkles.style.duration = 0.2f;
    bolt.Add<SetBoltEnable>().particle = sparkles;
    bolts.push_back(bolt);
  }
  return bolts;
}

FingerSwipe& AddWheelHint(Node& wheel) {
  Node& target = wheel.Child("front_wheel");
  target.Add<Collider>(Outline::Circle(1.2f)).SetEnabled(false);
  auto& hint = wheel.Child("WheelHint").Add<FingerSwipe>();
  hint.state = FingerSwipe::State::touch;
  hint.touchHandler = target.Add<SpriteTouchHandler>();
  AddSprite(hint.GetNode(), "Hand", "common/hand", {}, Order::kHints).GetNode().SetScale(0.6f);
  hint.Off();
  return hint;
}

// The pivots turn the way that lifts a car facing left, so they sit in a mirror, and the body in a second one.
void HangOnPivots(TireService_2::Car& car) {
  Node& mirror = car.GetNode().Child("Pivots").SetScale({-1, 1});
  const Vec2 back = kBackWheel * Vec2{-1, 1};
  const Vec2 front = kFrontWheel * Vec2{-1, 1};
  car.pivotBackWheel = mirror.Child("BackPivot", back);
  car.pivotFrontWheel = car.pivotBackWheel->Child("FrontPivot", front - back);
  Node& body = car.carAnimation->GetNode();
  body.SetParent(*car.pivotFrontWheel);
  body.SetLocalPosition(-front).SetScale({-1, 1});
}

}  // namespace

TireService_2::Car& AddCar(Node& screen) {
  // The speed is both the seconds of the way in and the pace of the way out.
  auto& car = AddServiceCar<TireService_2::Car>(
      screen.Child("Car"), {.skin = "Car1Green", .driver = "CatGirl", .parking = {0, kGround}, .speed = 4.2f});
  HangOnPivots(car);
  Node& frontWheel = car.carAnimation->Mount("frontWheel");
  car.boltsFrontWheel = AddBolts(frontWheel);
  car.boltsBackWheel = AddBolts(car.carAnimation->Mount("backWheel"));
  // Only a front wheel is ever broken, and a hint on the other would have the worker swap a sound one.
  car.fingers = {AddWheelHint(frontWheel)};
  car.jackSpeed = 4;
  return car;
}

}  // namespace TireHall
