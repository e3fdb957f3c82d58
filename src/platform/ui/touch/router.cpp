/*
 * Turns fingers into press, drag and tap calls. Claim makes a Contact when a finger lands on a
 * node. Dispatch then takes each claimed finger through Press, Follow and Release, and erases its
 * contact once the finger is over. The contact keeps the targets and listeners chosen along the
 * way, so later calls reach the same ones even if the finger has moved off them.
 */
#include "platform/ui/touch/router.h"

#include <map>

#include "platform/core/per_launch.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/frame.h"
#include "platform/ui/running.h"
#include "platform/ui/touch/hit_test.h"
#include "platform/ui/touch/listeners.h"

namespace ui {
namespace {

// Of the screen's height. Small fingers wobble.
constexpr float kLeastDrag = 0.02f;

// Listeners as they were when a touch or a drag began: each hears its end too, unless it has been destroyed.
template <class Listener>
class Audience {
 public:
  void AddThoseOn(const Node& node) {
    for (Listener* listener : RunningOn<Listener>(node)) members_.emplace_back(dynamic_cast<Component*>(listener));
  }

  template <class Callback, class... Args>
  void Tell(Callback callback, const Args&... args) const {
    for (const Ref<Component>& member : members_) {
      // The reference is tested just before each call, because a listener told earlier may have
      // destroyed this one.
      if (member) Guarded([&] { (dynamic_cast<Listener&>(*member).*callback)(args...); });
    }
  }

 private:
  std::vector<Ref<Component>> members_;
};

template <class Listener>
Node* NearestWith(Node* node) {
  while (node && !HasRunning<Listener>(*node)) node = node->Parent();
  return node;
}

// One claimed finger, from landing to lifting.
struct Contact {
  void Press(Vec2 position) {
    pointer = {position, position, {}, NearestWith<TapListener>(touched.Get())};
    dragTarget = NearestWith<DragListener>(touched.Get());
    for (const Node* node = touched.Get(); node; node = node->Parent()) pressed.AddThoseOn(*node);
    pressed.Tell(&PressListener::OnPress, pointer);
  }

  bool WantsToDrag() const {
    // On a display 1000 pixels high, the finger must be more than 20 pixels from where it landed.
    return !dragging && dragTarget && (pointer.position - pointer.start).Length() > kLeastDrag * Display::Height();
  }

  void BeginDrag() {
    dragging = true;
    // A node that hears both taps and drags keeps its tap: dragging it and lifting over it still
    // counts as one.
    if (pointer.tapTarget != dragTarget) {
      pointer.tapTarget = nullptr;
      pressed.Tell(&PressListener::OnTapLost);
    }
    dragged.AddThoseOn(*dragTarget);
    dragged.Tell(&DragListener::OnDragBegin, pointer);
  }

  void Release(bool cancelled) const {
    // Decided before any listener is told, since a release or the end of a drag may change what
    // lies under the finger.
    const bool taps =
        !cancelled && pointer.tapTarget && pointer.tapTarget == NearestWith<TapListener>(NodeAt(pointer.position));
    pressed.Tell(&PressListener::OnRelease, pointer);
    dragged.Tell(&DragListener::OnDragEnd, pointer);
    if (!taps) return;
    Audience<TapListener> tapped;
    tapped.AddThoseOn(*pointer.tapTarget);
    tapped.Tell(&TapListener::OnTap, pointer);
  }

  Ref<Node> touched;
  Ref<Node> dragTarget;
  Pointer pointer;
  Audience<PressListener> pressed;
  Audience<DragListener> dragged;
  bool dragging = false;
};

class Router : public Tracked {
 public:
  void OnFirstUse() {
    Input::SetFingerClaim([](const Finger& finger) { return PerLaunch<Router>().Claim(finger); });
    Frame::On(Phase::Touches) += {this, &Router::Dispatch};
  }

 private:
  bool Claim(const Finger& finger) {
    Node* touched = NodeAt(finger.position);
    if (touched) contacts_[finger.id] = {touched};
    return touched;
  }

  void Dispatch() {
    if (contacts_.empty()) return;
    // Loops over a copy, so the loop does not depend on the input's own list while listeners run.
    for (const Finger& finger : std::vector(Input::AllFingers())) {
      const auto entry = contacts_.find(finger.id);
      if (!finger.claimed || entry == contacts_.end()) continue;
      Contact& contact = entry->second;
      if (finger.state == Finger::State::Began) contact.Press(finger.position);
      // On the frame of the press the position has not changed, so this returns before any drag.
      Follow(contact, finger.position);
      if (!finger.IsOver()) continue;
      contact.Release(finger.state == Finger::State::Cancelled);
      contacts_.erase(entry);
    }
  }

  void Follow(Contact& contact, Vec2 position) const {
    Pointer& pointer = contact.pointer;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (pointer.delta == Vec2{}) return;
    // While another finger drags the target, this one asks again with each move and may take over
    // later. Until BeginDrag, `dragged` is empty and the call below reaches nobody.
    if (contact.WantsToDrag() && !IsDragged(contact.dragTarget)) contact.BeginDrag();
    if (contact.dragTarget && contact.dragTarget->IsActive()) contact.dragged.Tell(&DragListener::OnDrag, pointer);
  }

  // Two fingers must not pull at one thing.
  bool IsDragged(const Ref<Node>& node) const {
    return std::ranges::any_of(
        contacts_, [&](const auto& entry) { return entry.second.dragging && entry.second.dragTarget == node; });
  }

  std::map<int, Contact> contacts_;
};

}  // namespace

void RouteTouches() { PerLaunch<Router>(); }

}  // namespace ui
