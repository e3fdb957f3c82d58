#pragma once

#include "game/shell/input/sprite_touch_handler.h"
#include "platform/input/collider.h"

enum class DetailType { trunk, hood, roof, bottom, door };

// Stands in for a body part of the car's rig, and is drawn only while it is off the car.
class DetailsController : public SpriteTouchHandler {
 public:
  Ref<Node> brokenDetail;
  int price = 0;
  DetailType type = DetailType::trunk;
  bool onCar = true;
  bool broken = false;

  Event<DetailsController&> TouchUpEvent;
  Event<DetailType> HoldItem;
  Event<DetailType> PutBackItem;

  Node* BrokenDetail() const { return brokenDetail.Get(); }
  Sprite& Ren() const { return *ren; }
  Vec3 StartPosition() const { return startPosition; }

  void TurnBack() override;
  void HideObj(Vec3 bin);
  // Puts it in its place on the car, where that stands now.
  void MakeReady(bool ready);

 private:
  // The node needs its sprite and its collider first.
  void OnAttached() override;
  // The place is taken by MakeReady, since the car moves.
  void OnFirstFrame() override {}
  void TouchStart(const Gesture& gesture) override;
  void TouchUp(const Gesture& gesture) override;

  Ref<Sprite> ren;
  Ref<Collider> col;
  Tween seq;
  Vec3 offset;
  bool readyChangePosition = false;
};
