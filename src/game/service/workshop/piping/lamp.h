/*
 * Plays the sparks and the shine together, and places the lamp; the three references are used
 * without a check, so each must be set before a call.
 */
#pragma once

#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/scene/node.h"

// Lights when the wires are joined.
class Lamp : public Component {
 public:
  Ref<Node> lampTransform;
  Ref<Particles> spark;
  Ref<Animator> lampAnimator;

  void TurnOn() {
    spark->Play();
    lampAnimator->Trigger("Shine");
  }

  void TurnOff() {
    spark->Stop();
    lampAnimator->Trigger("StopShine");
  }

  void SetLampPosition(Vec3 position, float angle) { lampTransform->SetPosition(position).SetLocalAngle(angle); }
};
