#pragma once

#include <array>
#include <vector>

#include "audio/audio_controller.h"
#include "game/rescue/fire/window.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"

// The truck at the fire, whose ladder brings the animals down.
class FireCar : public Component {
 public:
  // Set by the arrival animation.
  bool animetionEnd = false;
  // The base and the two segments that slide out of it, each along its parent's x axis.
  std::array<Ref<Node>, 3> ladders;
  // The ladder's foot.
  Ref<Node> ladderPos_y;
  Ref<SoundSource> ladder;
  // Where the rescued animals run to, out of the truck's way: one place for each, in the order they come down.
  std::vector<Vec3> meetingPlaces;

  Node& ransform() const { return GetNode(); }

  void Init();
  void Process();
  void LadderActivate(Window& window);
  void EndAnimationCar();

 private:
  void OnWake() override { _animator = GetNode().Get<Animator>(); }

  void Slide(float to, void (FireCar::*step)(float), Action then);
  void LadderOpen_0etap(float val);
  void LadderOpen_1etap(float val) { Extend(*ladders[1], val); }
  void LadderOpen_2etap(float val) { Extend(*ladders[2], val); }
  void Extend(Node& segment, float val) const;
  void DescentDown(Window& window);
  void JumpOff(Window& window);
  void RunToMeetingPlace(Window& window);
  void ResetLadder();

  Ref<Animator> _animator;
  Tween tween;
  // The height that the ladder reaches for.
  float pos = 0;
  int countSegmentActive = 1;
  int rescued = 0;
  Daxo::Audio::PlayingSound ladderSound;
};
