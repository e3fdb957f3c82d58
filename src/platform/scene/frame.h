#pragma once

#include "platform/core/event.h"

// The order of a frame. A module joins a phase at its first use: `Frame::On(Phase::Tweens) += {this, &State::Step};`
// The tree's own work runs at the head of the phase named after it.
enum class Phase {
  PlatformEvents,  // input, web replies, sound clocks, video
  FirstFrames,
  FixedStep,  // fifty times a second of game time, so possibly not in this frame or more than once
  MainThreadQueue,
  Touches,
  Steps,
  Routines,
  Tweens,
  Animation,  // rigs, animators, particles
  Layout,
  Draw,
  AfterRender,
  EndOfFrame,
  Destruction,  // then scenes that were asked for are loaded
};

namespace Frame {

// An exception from a hook is logged and the frame goes on.
Event<>& On(Phase phase);

void Run(double realSeconds);

}  // namespace Frame
