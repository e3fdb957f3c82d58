#pragma once

#include <string>

#include "game/shell/input/sprite_touch_handler.h"

// A part in the engine bay. It belongs where its node stands when it is added.
class DetailController : public SpriteTouchHandler {
 public:
  Picture newDetail;
  Picture brokenDetail;
  std::string detailName;

  Event<DetailController&> FingerDown;
  Event<DetailController&> FingerUp;
  Event<DetailController&> DetailTurnBack;

  const std::string& DetailName() const { return detailName; }
  Vec3 StartPosition() const { return startPosition; }
  // It has been sent to the bin.
  bool Hide() const { return hide; }
  bool Broken() const { return broken; }
  void SetBroken(bool value) { broken = value; }
  // It answers touches only while this is set.
  bool PlayPazleGame() const { return playPazleGame; }
  void SetPlayPazleGame(bool value) { playPazleGame = value; }

  void TurnBack() override;
  void HideObj(Vec3 bin);
  void AssignDetail(bool isBroken);
  void TurnBackAsNew();
  // Keeps the picture.
  void Reset();

 private:
  void OnAttached() override;
  void TouchStart(const Gesture& gesture) override;
  void TouchUp(const Gesture& gesture) override;

  bool Answers(const Gesture& gesture) const { return playPazleGame && !hide && gesture.Picked(GetNode()); }

  Ref<Sprite> ren;
  Tween tweener;
  bool hide = false;
  bool broken = false;
  bool playPazleGame = false;
};
