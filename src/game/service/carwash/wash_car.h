#pragma once

#include "game/service/car/car_base.h"
#include "game/service/carwash/mask_car_wash.h"

namespace CarWashScene {

// The muddy car. Its dirt and its foam are each there twice: a plain picture, and one that a mask wipes off.
class Car final : public CarBase {
 public:
  Ref<MaskCarWash> dirt;
  Ref<Sprite> dirtSprite;
  Ref<MaskCarWash> foam;
  Ref<Sprite> foamSprite;
  // The smears that only the foam takes off.
  Ref<Sprite> dirty_2;
  Ref<Node> dirtyMaskSprite;
  Ref<Node> foamMaskSprite;

  // With "dirt" or "foam".
  Event<std::string_view> CleaningMaskFinish;

  MaskCarWash& Dirt() const { return *dirt; }
  MaskCarWash& Foam() const { return *foam; }
  Sprite& FoamSprite() const { return *foamSprite; }

  using CarBase::GetCar;
  void GetCar() override;
  void StartWash();
  void StartWipe();
  void HideDirtyMaskSprite() { dirtyMaskSprite->Hide(); }
  void CleaningEnd(std::string_view type) { CleaningMaskFinish(type); }

 private:
  // It stays where the scene put it.
  void OnFirstFrame() override {}
  void OnEnabled() override;
  void OnDisabled() override;

  void StartDirtMask();
};

}  // namespace CarWashScene
