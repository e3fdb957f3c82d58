#pragma once

#include <string>
#include <vector>

#include "game/service/car/car_base.h"
#include "game/service/workshop/repairs/details_controller.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"

// What the workshop's cars share: a motor that smokes, and body parts that break and are replaced.
class RepairableCar : public CarBase {
 public:
  // The codes of a list of breakdowns.
  enum Breakdown { kBottom, kTrunk, kMotor, kRoof, kDoor };

  std::string carrId;
  Ref<Particles> smoke;
  Picture brokenHoodColorSprite;
  // This car's hood in the engine bay.
  Ref<Animator> hoodAnimator;
  std::vector<Ref<DetailsController>> brokenDetails;

  const std::string& CarrId() const { return carrId; }
  const Picture& BrokenHoodColorSprite() const { return brokenHoodColorSprite; }
  Animator* HoodAnimator() const { return hoodAnimator.Get(); }
  int QuantityBrokenDetails() const { return quantityBrokenDetails; }
  bool BrokenMotor() const { return brokenMotor; }

  // A code that is no Breakdown is ignored.
  virtual void SetBrokenDetails(const std::vector<int>& codes);
  void HideBrokenDetail(DetailType type);
  void ShowBrokenDetail(DetailType type);
  void ShowNewDetail(DetailType type);
  void HideAllBrokenDetails();
  void HideSmoke() { smoke->Stop(); }

  using CarBase::MoveAway;
  void MoveAway() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // The rig that has the body parts' slots.
  virtual Rig& Body() const { return *carAnimation; }
  virtual void ShowDamage(DetailType type);

 private:
  int quantityBrokenDetails = 0;
  bool brokenMotor = false;
};
