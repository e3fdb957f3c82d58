#pragma once

#include "game/service/tireservice/tools/sound_loop.h"
#include "game/shell/input/sprite_touch_handler.h"
#include "platform/motion/animator.h"

// Passes on the events of the screwdriver's animation.
class ScrewdriverHelper : public Component {
 public:
  Event<> WorkingEvent;
  Event<> StopWorkingEvent;

  void Working() { WorkingEvent(); }
  void StopWorking() { StopWorkingEvent(); }
};

// A screwdriver that flies to its bolt by itself, and whose animation says when the bolt is done.
class Screwdriver : public Component {
 public:
  Ref<SpriteTouchHandler> handler;
  // Units a second.
  float speed = 10;
  Ref<Animator> anim;
  Ref<ScrewdriverHelper> screwdriverHelper;
  Ref<Node> tempBolt;
  bool screw = false;

  Event<> ScrewedBolt;

  void Working(Node& bolt);
  void Switch(bool state);
  void SetWorkingState(std::string_view state) { screw = state == "screw"; }
  void StopWork();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void WorkingAnimation() { _screwdriverSound.Start(); }
  void StopWorkAnimation();

  SoundLoop _screwdriverSound{"Screwdriver"};
};
