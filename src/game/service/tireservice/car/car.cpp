/*
 * Takes a car through its visit. GetCar draws a new set of damages, dresses the two wheels for the
 * right side and drives in, and the end of the drive makes the order. AssignDamageNextSide later
 * dresses the same two wheel slots for the left side from the same set. A damage shows as a wheel
 * attachment, as hidden bolts and as a choice of animation, while the gauge's readings pick the
 * pumping animations.
 */
#include "game/service/tireservice/car/car.h"

#include "audio/audio_controller.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace TireService_2 {
namespace {

using enum TypeDamage;
using enum CarSides;

// Above the gauge's animations, which show an over-full tire like a sound one.
constexpr int kSwellingTrack = 1;

std::string_view HubCapOf(std::string_view wheel) {
  return wheel == Car::kBackSlot ? "koleso zad Nakladka" : "koleso per Nakladka";
}

}  // namespace

void Car::OnFirstFrame() {
  CarBase::OnFirstFrame();
  Manometer::WheelStateEvent() += {this, &Car::ManometerStateHandler};
}

void Car::GetCar() {
  // Comes first because it sets the animation names that the ride, the stop and the parking use.
  AssignDamage();
  Daxo::AudioController::PlaySound("GetCar");
  SetAnimation(animationTypeRiding, true);
  const Action parked{this, [this] {
                        SetAnimation(animationTypeStopping, false);
                        MakeOrder();
                      }};
  twn = Tweens::MoveLocalX(*carTransform, parking->Position().x, speed).WhenDone(parked);
}

void Car::MakeOrder() {
  CarBase::MakeOrder();
  SetAnimation(animationTypeParking, false);
}

void Car::transformPositionCarStartPoint() {
  // An unfinished drive would go on moving the car away from its start point.
  twn.Kill();
  CarBase::transformPositionCarStartPoint();
}

void Car::Reset() {
  StopJackControl();
  pivotFrontWheel->SetLocalAngle(0);
  pivotBackWheel->SetLocalAngle(0);
  // Undoes mirroring without losing the size: an x scale of -0.5 becomes 0.5, and 0.5 stays as it
  // is.
  carTransform->SetScale({std::abs(carTransform->Scale().x), carTransform->Scale().y});
  carAnimation->Reset();
  for (const auto& bolt : bolts) bolt->Show();
  for (const auto& hint : fingers) hint->Off();
  currentState = StateWheel::state_4;
}

void Car::AssignDamage() {
  // Replaces the previous car's set. The left side is read from this same object later, so it must
  // not be created again between the two sides.
  const auto& damages = listDamages.emplace();
  for (const CarSides wheel : {rightSide_frontWheel, rightSide_backWheel}) {
    Log::Debug("AssignDamage: i={}", static_cast<int>(wheel));
    assignWheelsDamages(damages[wheel], wheel == rightSide_frontWheel ? kFrontSlot : kBackSlot);
  }

  const auto has = [&](TypeDamage type) {
    return damages[rightSide_frontWheel] == type || damages[rightSide_backWheel] == type;
  };
  // The rig calls a broken wheel's animations "FlatTire", and a flat tire's "Broken".
  if (has(Broken)) {
    ChooseAnimations("FlatTireFront");
  } else if (has(BlowAway)) {
    ChooseAnimations("BrokenFrontWheel");
  } else if (has(Normal) || has(Wheel_1_Bolt)) {
    // The empty suffix brings back the plain names, which an earlier car's damage may have
    // changed. The order of the tests matters, since a broken front wheel beside a normal back one
    // matches both this test and the first.
    ChooseAnimations("");
  }
}

// "FlatTireFront" gives "RidingFlatTireFront", "StoppingFlatTireFront" and "IdleFlatTireFront", so
// the rig needs all three for each suffix in use.
void Car::ChooseAnimations(std::string_view suffix) {
  animationTypeRiding = fmt::format("Riding{}", suffix);
  animationTypeStopping = fmt::format("Stopping{}", suffix);
  animationTypeParking = fmt::format("Idle{}", suffix);
}

void Car::AssignDamageNextSide() {
  Log::Debug("AssignDamageNextSide: ");
  const TypeDamage front = ListDamages()[leftSide_frontWheel];
  if (front == BlowAway) SetAnimation("IdleBrokenFrontWheel", false);
  if (front == Broken) SetAnimation("IdleFlatTireFront", false);
  if (front == Pumped) carAnimation->Play("SwollenFrontWheel", {.loop = true, .track = kSwellingTrack});
  assignWheelsDamages(front, kFrontSlot);

  const TypeDamage back = ListDamages()[leftSide_backWheel];
  if (back == BlowAway) SetAnimation("IdleBrokenBackWheel", false);
  if (back == Broken) {
    ResetAnimation();
    SetAnimation("IdleFlatTireBack", false);
  }
  assignWheelsDamages(back, kBackSlot);
}

void Car::assignWheelsDamages(TypeDamage type, std::string_view wheel) {
  Log::Debug("assignWheelsDamages: {} / {}", Daxo::Utils::NameOf(type), wheel);
  // A broken wheel has one attachment for both slots. A flat one adds 3 to the slot's name, as in
  // "koleso per zdute3", and the others use the slot's name itself.
  SetAttachment(wheel, type == Broken ? "5koleso5polomka" : fmt::format("{}{}", wheel, type == BlowAway ? "3" : ""));
  // Broken comes just before the damages of one, two and three bolts.
  if (type >= Broken) hideBolts(static_cast<int>(type) - static_cast<int>(Broken), wheel);
  SetAttachment(HubCapOf(wheel), type == Broken ? "" : "disc");
}

void Car::hideBolts(int quantity, std::string_view wheelType) {
  // The choice outlives the call: Bolts() hands out this list, and Reset shows its bolts again.
  bolts = wheelType == kFrontSlot ? boltsFrontWheel : boltsBackWheel;
  // The list must hold at least `quantity` bolts, as at() throws beyond its end.
  for (int i = 0; i < quantity; ++i) bolts.at(i)->Hide();
}

void Car::AssignWheel(std::string_view side, std::string_view type) {
  Log::Debug("AssignWheel: {} / {}", side, type);
  const std::string_view wheel = side == "back" ? kBackSlot : kFrontSlot;
  if (type == "zero") SetAttachment(wheel, "");
  if (type != "new") return;
  SetAttachment(wheel, wheel);
  SetAttachment(HubCapOf(wheel), "disc");
}

void Car::ManometerStateHandler(int /*percent*/, StateWheel state) {
  const std::string_view wheel = flatTireFrontWheel ? "Front" : "Back";
  // Compares with the previous reading while storing the new one. Higher states are emptier, so a
  // rise means that the tire has lost air.
  const bool sinks = state > std::exchange(currentState, state);
  const int fullness = static_cast<int>(StateWheel::state_4) - static_cast<int>(state);
  // Only state_1 lets the swelling go on over the other animations.
  if (state != StateWheel::state_1) EndSwelling();

  if (sinks) {
    // Numbered by the level above the one reached: sinking to state_4 gives fullness 0 and plays
    // "PumpUpFrontWheelFailed1" for the front wheel.
    SetAnimation(fmt::format("PumpUp{}WheelFailed{}", wheel, fullness + 1), false);
  } else if (fullness > 0) {
    SetAnimation(fmt::format("PumpUp{}Wheel{}", wheel, fullness), false);
  } else {
    // Reached when state_4 is reported without a loss of air, as for a first reading after Reset.
    SetAnimation(fmt::format("IdleBroken{}Wheel", wheel), false);
  }
}

void Car::EndSwelling() { carAnimation->Stop(kSwellingTrack); }

}  // namespace TireService_2
