#pragma once

#include <optional>

#include "game/service/car/car_base.h"
#include "game/service/tireservice/car/damages.h"
#include "game/service/tireservice/hints/finger_swipe.h"
#include "game/service/tireservice/tools/tire_gauge.h"

namespace TireService_2 {

// The car with damaged wheels. Its rig has two wheels, which stand for those of whichever side is in view.
class Car : public CarBase {
 public:
  static constexpr std::string_view kFrontSlot = "koleso per zdute";
  static constexpr std::string_view kBackSlot = "koleso zad zdute";

  static Event<>& CarLifted();
  static Event<>& CarDown();

  std::vector<Ref<Node>> boltsFrontWheel;
  std::vector<Ref<Node>> boltsBackWheel;
  // Degrees a second.
  float jackSpeed = 5;
  // The front one lifts the car by turning anticlockwise, the back one by turning clockwise.
  Ref<Node> pivotFrontWheel;
  Ref<Node> pivotBackWheel;
  // The names of their tap targets begin with "front_" or "back_".
  std::vector<Ref<FingerSwipe>> fingers;

  const std::vector<Ref<FingerSwipe>>& Fingers() const { return fingers; }
  // Of the wheel that is being repaired.
  const std::vector<Ref<Node>>& Bolts() const { return bolts; }
  const ListDamagesCreator& ListDamages() const { return listDamages.value(); }

  using CarBase::GetCar;
  // Here `speed` is the seconds that the drive takes.
  void GetCar() override;
  void transformPositionCarStartPoint() override;
  // Level, whole and with its right side in view.
  void Reset();

  void AssignDamage();
  void AssignDamageNextSide();
  void assignWheelsDamages(TypeDamage type, std::string_view wheel);
  void hideBolts(int quantity, std::string_view wheelType);
  // The "front" or "back" wheel is taken off ("zero") or replaced ("new").
  void AssignWheel(std::string_view side, std::string_view type);

  void SetFlatTireFrontWheel(bool state) { flatTireFrontWheel = state; }
  void ManometerStateHandler(int percent, StateWheel state);
  void EndSwelling();

  // "front" or "back": the wheel that stays on the ground.
  void SetPivot(std::string_view side);
  void StartJackControl(const std::string& state);
  void StopJackControl() { lift = lower = false; }
  void liftCar(bool state);
  void lowerCar(bool state);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void MakeOrder() override;

  // A step of the tilt; false once the pivot has left its range.
  bool Movement_Up() { return Tilt(TiltsAboutBack() ? -1 : 1); }
  bool Movement_Down() { return Tilt(TiltsAboutBack() ? 1 : -1); }
  bool Tilt(float direction);
  bool TiltsAboutBack() const { return pivotWheel == pivotBackWheel; }
  void ChooseAnimations(std::string_view suffix);

  Ref<Node> pivotWheel;
  std::optional<ListDamagesCreator> listDamages;
  std::string animationTypeRiding = "Riding";
  std::string animationTypeStopping = "Stopping";
  std::string animationTypeParking = "Idle";
  std::vector<Ref<Node>> bolts;
  bool lift = false;
  bool lower = false;
  // The pivot turns while its angle is above range_2 and at most range_1.
  float range_1 = 0;
  float range_2 = 0;
  StateWheel currentState = StateWheel::state_4;
  bool flatTireFrontWheel = false;
  Tween twn;
};

}  // namespace TireService_2
