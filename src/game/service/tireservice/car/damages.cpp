/*
 * Gives each new car the damages of its four wheels, copied from one of three fixed presets
 * according to a number from GameSettings, and supplies the printable names of both enums.
 */
#include "game/service/tireservice/car/damages.h"

#include "game/shell/progress/game_settings.h"

namespace TireService_2 {
namespace {

using enum TypeDamage;
using enum CarSides;

// In the order of CarSides.
constexpr std::array damages_0{Broken, Normal, BlowAway, Normal};
// As in the other presets, only front wheels are damaged: here the right one lacks two bolts and
// the left one is too full.
constexpr std::array damages_1{Wheel_2_Bolts, Normal, Pumped, Normal};
constexpr std::array damages_2{Wheel_3_Bolts, Normal, BlowAway, Normal};

}  // namespace

std::span<const Daxo::EnumName> EnumNames(TypeDamage) {
  // Static, because the returned span refers to this array after the call has ended.
  static constexpr Daxo::EnumName kNames[] = {
      {Normal, "Normal"},
      {BlowAway, "BlowAway"},
      {Pumped, "Pumped"},
      {Broken, "Broken"},
      {Wheel_1_Bolt, "Wheel_1_Bolt"},
      {Wheel_2_Bolts, "Wheel_2_Bolts"},
      {Wheel_3_Bolts, "Wheel_3_Bolts"},
  };
  return kNames;
}

std::span<const Daxo::EnumName> EnumNames(CarSides) {
  static constexpr Daxo::EnumName kNames[] = {
      {rightSide_frontWheel, "rightSide_frontWheel"},
      {rightSide_backWheel, "rightSide_backWheel"},
      {leftSide_frontWheel, "leftSide_frontWheel"},
      {leftSide_backWheel, "leftSide_backWheel"},
  };
  return kNames;
}

ListDamagesCreator::ListDamagesCreator() {
  const int preset = GameSettings::GetNewTaskTireService();
  // Any number other than 1 or 2 falls back to damages_0, so the four entries are always filled.
  damages = preset == 2 ? damages_2 : preset == 1 ? damages_1 : damages_0;
}

}  // namespace TireService_2
