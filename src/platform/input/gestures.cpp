/*
 * Turns the frame's unclaimed fingers into gesture events. A finger that lands while none leads
 * becomes the leader and picks a node once, which its start, holds and end then carry. Other
 * fingers raise only Held, with nothing picked. A finger already down does not take over when the
 * leader lifts, because only a landing can lead.
 */
#include "platform/input/gestures.h"

#include <optional>

#include "platform/core/per_launch.h"
#include "platform/input/collider.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace Gestures {
namespace {

struct State {
  Event<const Gesture&> started;
  Event<const Gesture&> held;
  Event<const Gesture&> ended;
  std::optional<int> leadingFinger;
  Ref<Node> picked;
};

Node* Pick(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  for (const Collider* collider : Colliders::At(camera->ScreenToWorld(pixel))) {
    if (collider->pickable) return &collider->GetNode();
  }
  return nullptr;
}

}  // namespace

Event<const Gesture&>& Started() { return PerLaunch<State>().started; }
Event<const Gesture&>& Held() { return PerLaunch<State>().held; }
Event<const Gesture&>& Ended() { return PerLaunch<State>().ended; }

void Dispatch() {
  State& state = PerLaunch<State>();
  for (const Finger& finger : Input::Fingers()) {
    if (finger.state == Finger::State::Began && !state.leadingFinger) {
      state.leadingFinger = finger.id;
      state.picked = Pick(finger.position);
      state.started.RaiseGuarded({state.picked, finger.position});
    }
    // Worked out after the landing above, so a new leader raises Started and then Held in the same
    // pass.
    const bool leads = state.leadingFinger == finger.id;
    if (!finger.IsOver()) {
      state.held.RaiseGuarded({leads ? state.picked : nullptr, finger.position});
    } else if (leads) {
      // The lead is free before Ended is raised, so a finger later in this loop that has just
      // landed can take it.
      state.leadingFinger.reset();
      state.ended.RaiseGuarded({state.picked, finger.position});
    }
  }
}

}  // namespace Gestures
