#pragma once

#include <array>

#include "framework/basement/utils/enum_names.h"

namespace TireService_2 {

// BlowAway is a flat tire, Pumped one that is too full, and the last three have that many bolts missing.
enum class TypeDamage { Normal, BlowAway, Pumped, Broken, Wheel_1_Bolt, Wheel_2_Bolts, Wheel_3_Bolts };
enum class CarSides { rightSide_frontWheel, rightSide_backWheel, leftSide_frontWheel, leftSide_backWheel };

std::span<const Daxo::EnumName> EnumNames(TypeDamage);
std::span<const Daxo::EnumName> EnumNames(CarSides);

// What is wrong with one car. Each new one takes the next of three presets, also across launches.
class ListDamagesCreator {
 public:
  ListDamagesCreator();

  TypeDamage operator[](CarSides wheel) const { return damages.at(static_cast<std::size_t>(wheel)); }

 private:
  std::array<TypeDamage, 4> damages;
};

}  // namespace TireService_2
