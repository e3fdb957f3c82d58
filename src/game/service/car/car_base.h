#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/shell/progress/game_settings.h"
#include "platform/motion/rig.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"

// A customer's car: it drives in along x, parks, drives off and is put back at its start point.
//
// Moves take the local x to a point in the world, so keep the car under parents at the origin. A subclass that
// overrides one GetCar or MoveAway needs `using CarBase::GetCar;` to keep the others.
class CarBase : public Component {
 public:
  using Сompletion = Action;

  enum class CarColor { Grey, Azure, Blue, Pink, Red, Yellow, Green, Orange, Purple };

  // Slots of the rig; each has one attachment, of the same name.
  static constexpr std::string_view bottom = "nuz";
  static constexpr std::string_view trunk = "Krulo zadne";
  static constexpr std::string_view hood = "Krulo verx";
  static constexpr std::string_view door = "Dveri";
  static constexpr std::string_view roof = "dax";
  static constexpr std::string_view brokenBottom = "polomka nuz";
  static constexpr std::string_view brokenHood = "Krulo verx polomka";
  static constexpr std::string_view brokenTrunk = "Krulo zadne verx polomka";
  static constexpr std::string_view brokenRoof = "dax verx polomka";
  static constexpr std::string_view brokenDoor = "Dveri polomka";
  static constexpr std::string_view window = "vikno bokove";

  static constexpr std::array BrokenDetails{brokenBottom, brokenTrunk, brokenHood, brokenRoof, brokenDoor};
  static constexpr std::array WholeDetails{bottom, trunk, hood, roof, door};

  Ref<Node> carTransform;
  Ref<Rig> carAnimation;
  Ref<Node> start;
  Ref<Node> finish;
  Ref<Node> parking;
  // Units a second, but the duration in seconds of a drive-in that is not speed-based.
  float speed = 0;
  // A name from the colour table, for SetColor().
  std::string color;

  // Parked after GetCar.
  Event<> Order;
  // Put back at the start point.
  Event<> CarLeft;

  Node* CarTransform() const { return carTransform.Get(); }
  float Speed() const { return speed; }

  virtual void GetCar() { GetCar("Riding", "Stopping", true); }
  virtual void GetCar(bool setSpeedBased) { GetCar("Riding", "Stopping", setSpeedBased); }
  virtual void GetCar(std::string_view ridingType, std::string_view stoppingType, bool setSpeedBased = true);
  virtual void MoveAway() { MoveAway("Riding"); }
  virtual void MoveAway(std::string_view ridingType, Сompletion method = {});
  // Parks without an order.
  virtual void MoveParking(std::string_view ridingType = "Riding", Сompletion method = {});
  // Also ends the move that is under way, without its completion.
  virtual void transformPositionCarStartPoint();

  // The empty attachment empties the slot.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  void SetAnimation(std::string_view animationName, bool loop) { carAnimation->Play(animationName, {.loop = loop}); }
  void ResetAnimation() { carAnimation->Stop(); }

  // A name that is not in the colour table changes nothing.
  void SetColor() { SetColor(color); }
  void SetColor(std::string_view colorName);
  void SetDetailColor(std::string_view slot, std::string_view colorName);
  void SetDetailColor(std::string_view slot, Color tint) { carAnimation->SetSlotTint(slot, tint); }

  // Moments of a story at which the driver could react.
  void HappyDriverInCar() {}
  void DriverWaving() {}
  void SadDriverInCar() {}

 protected:
  void OnFirstFrame() override;

  virtual void MakeOrder() { Order(); }
  virtual void AssignRandomCar(bool setDefaultSkin = false);

 private:
  void Drive(std::string_view ridingType, const Node& point, Pace pace, Action arrived);

  std::span<const GameSettings::NamedColor> color_dict = GameSettings::GetColorDict();
  Tween twn;
};
