#pragma once

#include "game/service/workshop/engine/oil_water_controller.h"
#include "platform/motion/rig.h"

namespace Workshop {

// The refill: each of two bottles is dragged from a panel to its filler, pours and lifts away.
class WaterOilManager : public Component {
 public:
  static constexpr float kWaterScale = 0.45f;
  static constexpr float kOilScale = 0.5f;

  Ref<Node> waterOilPanel;
  Ref<Node> visiblePositionWaterOilPanel;
  Ref<Node> invisiblePositionWaterOilPanel;
  // The pouring bottles, on nodes of different names. Each one's parent marks its filler.
  Ref<Rig> oil;
  Ref<Rig> water;
  Ref<OilWaterController> newWater;
  Ref<OilWaterController> newOil;
  // The drop marks.
  Ref<Node> imageWater;
  Ref<Node> imageOil;
  // A poured bottle lifts to the height of this point.
  Ref<Node> HideOilWaterBottles;
  Vec3 startOilPosition;
  Vec3 startWaterPosition;

  Event<> PanelShowed;
  // Once a refill.
  Event<> WaterOilGameOverEvent;

  void Reset();
  void ShowWaterOilPanel();
  void CheckPositionOilWaterBottle(WaterOil type);
  void ShowHelp();
  void HideHelp();
  void Release();

 private:
  // All that belongs to one liquid.
  struct Pour {
    Rig& rig;
    Node& filler;
    OilWaterController& bottle;
    Node& mark;
  };

  void OnDisabled() override;

  Pour PourOf(WaterOil type) const;
  void Unsubscribe();
  void StartPouring(WaterOil type);
  void OnTrackEnded(const RigPlay& play);
  void OnLifted();
  bool BothPoured() const { return newWater->AtPosition && newOil->AtPosition; }
  void HidePanel();

  Tween tween_1;
  Tween tween_2;
  bool finished_ = false;
};

}  // namespace Workshop
