/*
 * Tilts the car about one wheel. SetPivot must come first, as it picks the pivot and its range;
 * StartJackControl then sets the direction, and OnFrame turns the pivot until Tilt finds it out of
 * range. At that point CarLifted or CarDown goes out and the pivot is put at its exact end angle.
 */
#include "game/service/tireservice/car/car.h"
#include "platform/core/per_launch.h"
#include "platform/scene/clock.h"

namespace TireService_2 {
namespace {

struct TiltEvents {
  Event<> lifted;
  Event<> down;
};

}  // namespace

Event<>& Car::CarLifted() { return PerLaunch<TiltEvents>().lifted; }
Event<>& Car::CarDown() { return PerLaunch<TiltEvents>().down; }

void Car::SetPivot(std::string_view side) {
  const bool front = side == "front";
  pivotWheel = front ? pivotFrontWheel : pivotBackWheel;
  range_1 = front ? 10 : 360;
  // Just short of the lifted 350, or the car could not come down again.
  range_2 = front ? 0 : 349.9f;
}

void Car::StartJackControl(const std::string& state) {
  if (state == "up") liftCar(true);
  if (state == "down") lowerCar(true);
}

void Car::liftCar(bool state) {
  // Starting one direction cancels the other, so the two never pull against each other in a frame.
  lift = state;
  if (state) lower = false;
}

void Car::lowerCar(bool state) {
  lower = state;
  if (state) lift = false;
}

void Car::OnFrame() {
  if (lift && !Movement_Up()) {
    CarLifted()();
    pivotWheel->SetLocalAngle(TiltsAboutBack() ? 350 : 10);
    lift = false;
  }
  if (lower && !Movement_Down()) {
    CarDown()();
    pivotWheel->SetLocalAngle(0);
    lower = false;
  }
}

bool Car::Tilt(float direction) {
  const float angle = pivotWheel->LocalAngle();
  // Level is 0, which lies outside both ranges, above 0 to 10 and above 349.9 to 360. It is let
  // through by itself, or no lift could ever start.
  if (angle != 0 && (angle <= range_2 || angle > range_1)) return false;
  pivotWheel->SetLocalAngle(angle + direction * jackSpeed * Clock::Delta());
  return true;
}

}  // namespace TireService_2
