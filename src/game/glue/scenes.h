#pragma once

#include "framework/basement/utils/enum_names.h"

namespace Daxo {

// The project's scene and task names. The shell's list of screens shares some of the names but not the values.
enum class Scenes {
  None = 0,
  MainMenu = 1,
  RateMeScene = 2,
  HomeADSBox = 4,
  NewAdsDemo = 5,
  Garage = 6,
  DressUp = 7,
  CarWash = 8,
  TireService = 9,
  Hangar = 10,
  Tuning = 11,
  Workshop = 12,
  Refill = 13,
  Painting = 14,
};

std::span<const EnumName> EnumNames(Scenes);

}  // namespace Daxo
