/*
 * Lets a broken part be dragged off the car and either flown back or dropped in the bin.
 * TouchStart swaps the rig's picture for this sprite through HoldItem, and TouchUp leaves the
 * verdict to listeners, who call TurnBack or HideObj. MakeReady must set the place anew once the
 * car has moved.
 */
#include "game/service/workshop/repairs/details_controller.h"

#include "platform/motion/tweens.h"

void DetailsController::OnAttached() {
  const Node& node = GetNode();
  speed = 5;
  startPosition = node.Position();
  positionZ = startPosition.z;
  // Kept relative to the parent: a part at x 12 under a parent at 10 has offset 2, so MakeReady
  // puts it at 5 once the parent is at 3.
  offset = startPosition - node.Parent()->Position();
  ren = node.Get<Sprite>();
  col = node.Get<Collider>();
}

void DetailsController::TouchStart(const Gesture& gesture) {
  if (!broken || !readyChangePosition || !gesture.Picked(GetNode())) return;
  // Stays false until TurnBack lands, so a part in flight cannot be grabbed.
  readyChangePosition = false;
  col->SetEnabled(false);
  ren->SetEnabled(true);
  HoldItem(type);
  StartFollowFinger();
}

void DetailsController::TouchUp(const Gesture& gesture) {
  if (!gesture.Picked(GetNode())) return;
  StopFollowFinger();
  TouchUpEvent(*this);
}

void DetailsController::TurnBack() {
  if (!broken) return;
  // Constant speed whatever the distance: 10 units away takes 2 seconds.
  const float seconds = FlatDistance(GetNode().Position(), startPosition) / speed;
  seq = Tweens::Move(GetNode(), startPosition, seconds).WhenDone({this, [this] {
                                                                    readyChangePosition = true;
                                                                    col->SetEnabled(true);
                                                                    ren->SetEnabled(false);
                                                                    PutBackItem(type);
                                                                  }});
}

void DetailsController::HideObj(Vec3 bin) {
  seq = Tweens::Chain(this).Then(Tweens::Move(GetNode(), bin, 1)).With(Tweens::Scale(GetNode(), 0, 1));
}

void DetailsController::MakeReady(bool ready) {
  startPosition = offset + GetNode().Parent()->Position();
  GetNode().SetScale(1).SetPosition(startPosition);
  col->SetEnabled(ready);
  readyChangePosition = ready;
}
