/*
 * Drags a part of the engine bay with the finger and reports each grab, release and finished
 * return through events, leaving the listener to decide what a release means. The place its node
 * has when attached is its home: TurnBack glides there, Reset jumps there. Touches count only once
 * SetPlayPazleGame(true) has been called, and stop counting after HideObj or Reset.
 */
#include "game/service/workshop/engine/detail_controller.h"

#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace {
constexpr int kCarriedOrder = 2;
}

void DetailController::OnAttached() {
  ren = GetNode().Get<Sprite>();
  startPosition = GetNode().Position();
}

void DetailController::TouchStart(const Gesture& gesture) {
  if (!Answers(gesture)) return;
  tweener.Kill();
  ren->sortOrder = kCarriedOrder;
  follow = true;
  FingerDown(*this);
}

void DetailController::TouchUp(const Gesture& gesture) {
  if (!Answers(gesture)) return;
  follow = false;
  FingerUp(*this);
}

void DetailController::TurnBack() {
  const float seconds = FlatDistance(GetNode().Position(), startPosition) / speed;
  // The glide runs at depth positionZ, so the exact start position, with its own depth, is set
  // once it has ended.
  tweener = Tweens::Move(GetNode(), {startPosition.XY(), positionZ}, seconds).WhenDone({this, [this] {
                                                                                          GetNode().SetPosition(
                                                                                              startPosition);
                                                                                          ren->sortOrder = 0;
                                                                                          DetailTurnBack(*this);
                                                                                        }});
}

void DetailController::HideObj(Vec3 bin) {
  hide = true;
  Tweens::Move(GetNode(), bin, 1);
  Tweens::Scale(GetNode(), 0.001f, 1);
}

void DetailController::AssignDetail(bool isBroken) {
  broken = isBroken;
  ren->picture = broken ? brokenDetail : newDetail;
}

void DetailController::TurnBackAsNew() {
  Log::Debug("TurnBackAsNew");
  Reset();
  ren->picture = newDetail;
}

void DetailController::Reset() {
  // A tween still running from HideObj would go on moving and shrinking the part after it is put
  // back.
  Tweens::KillOn(GetNode());
  playPazleGame = hide = follow = false;
  ren->sortOrder = 0;
  GetNode().SetPosition(startPosition).SetScale(1);
}
