/*
 * Slides a car along local x between its start, parking and finish nodes, and dresses its rig. The
 * three moves share Drive and differ in what they do on arrival: GetCar raises Order, MoveParking
 * calls its completion, and MoveAway calls its completion and then puts the car back at the start.
 * The move is kept in twn so that putting the car back can end it.
 */
#include "game/service/car/car_base.h"

#include "audio/audio_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

void CarBase::OnFirstFrame() {
  if (!carTransform) return Log::Debug("CarTaransform is null!");
  carTransform->SetPosition(start->Position());
}

void CarBase::GetCar(std::string_view ridingType, std::string_view stoppingType, bool setSpeedBased) {
  // The name is copied into a string, since the view may no longer be valid when the drive ends.
  const Action arrived{this, [this, stopping = std::string(stoppingType)] {
                         SetAnimation(stopping, false);
                         MakeOrder();
                       }};
  // With a speed of 3, a 12-unit drive takes 4 seconds when speed-based, and 3 seconds over any
  // distance when not.
  Drive(ridingType, *parking, setSpeedBased ? Pace::Speed(speed) : Pace(speed), arrived);
}

void CarBase::MoveAway(std::string_view ridingType, Сompletion method) {
  // The completion runs before the car is put back, so it comes ahead of CarLeft.
  const Action arrived{this, [this, method] {
                         method();
                         transformPositionCarStartPoint();
                       }};
  Drive(ridingType, *finish, Pace::Speed(speed), arrived);
}

void CarBase::MoveParking(std::string_view ridingType, Сompletion method) {
  const Action arrived{this, [this, method] {
                         method();
                         SetAnimation("Stopping", false);
                       }};
  Drive(ridingType, *parking, Pace::Speed(speed), arrived);
}

void CarBase::Drive(std::string_view ridingType, const Node& point, Pace pace, Action arrived) {
  Daxo::AudioController::PlaySound("GetCar");
  SetAnimation(ridingType, true);
  // Without a transform nothing moves, and the arrival step never runs.
  if (carTransform) twn = Tweens::MoveLocalX(*carTransform, point.Position().x, pace).WhenDone(std::move(arrived));
}

void CarBase::transformPositionCarStartPoint() {
  twn.Kill();
  if (carTransform) carTransform->SetPosition(start->Position());
  if (!CarLeft) return;
  Log::Debug("#####");
  CarLeft();
}

void CarBase::SetAttachment(std::string_view slot, std::string_view attachment) {
  Log::Debug("SetAttachment: {}> {}", slot, attachment);
  carAnimation->SetAttachment(slot, attachment);
}

void CarBase::SetColor(std::string_view colorName) {
  for (const std::string_view slot : WholeDetails) SetDetailColor(slot, colorName);
}

void CarBase::SetDetailColor(std::string_view slot, std::string_view colorName) {
  const auto entry = std::ranges::find(color_dict, colorName, &GameSettings::NamedColor::first);
  if (entry != color_dict.end()) SetDetailColor(slot, entry->second);
}

void CarBase::AssignRandomCar(bool setDefaultSkin) {
  // In the order of CarColor, whose values index it.
  static constexpr std::array kColorNames{"Grey",   "Azure", "Blue",   "Pink",  "Red",
                                          "Yellow", "Green", "Orange", "Purple"};
  if (setDefaultSkin) return;
  const int model = Random::Int(1, 3);
  // Purple is never drawn.
  const int paint = Random::Int(0, static_cast<int>(CarColor::Purple));
  // Model 2 with paint 4 asks for the skin "Car2Red".
  carAnimation->SetSkin(fmt::format("Car{}{}", model, kColorNames[paint]));
}
