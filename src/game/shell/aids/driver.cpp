/*
 * Gives the driver a random skin and walks it along x, with one tween timing both the move and the
 * notices of arrival.
 */
#include "game/shell/aids/driver.h"

#include <array>

#include "platform/core/random.h"
#include "platform/motion/tweens.h"

void Driver::AssignRandomDriver() {
  static constexpr std::array kSkins{"CatGirl",    "DogBoy",   "ZorbuBoy",   "PandaGirl", "ZorbuGirl", "GiraffeGirl",
                                     "GiraffeBoy", "PandaBoy", "RaccoonBoy", "RhinoBoy",  "RhinoGirl"};
  skeletonAnimationDriver->SetSkin(kSkins[Random::Int(0, kSkins.size())]);
}

void Driver::MoveDriver(bool moveRight, float speed, Vec3 position, Complete complete,
                        std::string_view driverAnimation) {
  // This sets only the facing. The direction of travel comes from position.x, so the caller has to
  // keep the two in agreement.
  TurnDriver(!moveRight);
  SetAnim(driverAnimation, true);
  const Action arrive{this, [this, complete] {
                        DriverFinishedMoving();
                        complete();
                      }};
  Tweens::MoveX(GetNode(), position.x, Pace::Speed(speed)).Linear().WhenDone(arrive);
}
