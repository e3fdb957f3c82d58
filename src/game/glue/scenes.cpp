/*
 * Pairs each scene with its name as text. The values skip 3, so a position in the table is not a
 * scene's number: HomeADSBox is 4 yet stands at index 3.
 */
#include "game/glue/scenes.h"

namespace Daxo {

std::span<const EnumName> EnumNames(Scenes) {
  using enum Scenes;
  static constexpr EnumName names[] = {
      {None, "None"},
      {MainMenu, "MainMenu"},
      {RateMeScene, "RateMeScene"},
      {HomeADSBox, "HomeADSBox"},
      {NewAdsDemo, "NewAdsDemo"},
      {Garage, "Garage"},
      {DressUp, "DressUp"},
      {CarWash, "CarWash"},
      {TireService, "TireService"},
      {Hangar, "Hangar"},
      {Tuning, "Tuning"},
      {Workshop, "Workshop"},
      {Refill, "Refill"},
      {Painting, "Painting"},
  };
  return names;
}

}  // namespace Daxo
