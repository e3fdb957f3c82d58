#pragma once

#include "game/service/tireservice/tools/sound_loop.h"
#include "game/shell/input/sprite_touch_handler.h"
#include "platform/motion/animator.h"

// The screwdriver that the child drags onto a bolt and holds there until the bolt is done.
class Screwdriver_2 : public Component {
 public:
  Ref<SpriteTouchHandler> handler;
  // Seconds on each bolt; 2 unless positive.
  float TimeFinished = 0;
  Ref<Animator> anim;
  // The tip.
  Ref<Node> screwdriverHelper;

  Event<> ScrewedBolt;

  // Null while it has no work.
  const Node* Bolt() const { return working ? &*tempBolt : nullptr; }

  void StartWorking(Node& bolt);
  void Finished();
  void StartTimer();
  void FinishedVibration() { SetVibration(false); }
  void ResetTimer() { timer.Kill(); }
  void Reset();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void ButtonPress(SpriteTouchHandler& /*obj*/) { press = true; }
  void ButtonUp(SpriteTouchHandler& obj);
  void Returned(SpriteTouchHandler& obj);
  void SitOnBolt();
  void BoltDone();
  void SetVibration(bool running);
  void SetDraggable(bool draggable);

  SoundLoop _screwdriverSound{"Screwdriver"};
  bool working = false;
  bool vibration = false;
  bool press = false;
  Tween timer;
  Tween tempTween;
  Ref<Node> tempBolt;
  float offset = 0;
};
