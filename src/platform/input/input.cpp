/*
 * Queues what the window feeds in and lets it take effect at the start of a frame, so that readers
 * within the frame agree. BeginFrame publishes keys and text whole, but applies finger changes one
 * by one and stops at the first that must wait. The list of unclaimed fingers is then derived from
 * the full one. Gestures are dispatched in the separate touch phase.
 */
#include "platform/input/input.h"

#include <deque>

#include "platform/core/per_launch.h"
#include "platform/input/gestures.h"
#include "platform/scene/frame.h"

namespace Input {
namespace {

struct Change {
  Finger::State state;
  int id = 0;
  Vec2 position;
};

class State : public Tracked {
 public:
  void OnFirstUse() {
    Frame::On(Phase::PlatformEvents) += {this, &State::BeginFrame};
    Frame::On(Phase::Touches) += &Gestures::Dispatch;
  }

  std::vector<Finger> all;
  std::vector<Finger> unclaimed;
  Vec2 pointer;
  std::vector<Key> pressed;
  std::string typed;
  std::function<bool(const Finger&)> claim;

  // A change that has to wait also holds back those behind it, other fingers' included, which
  // keeps the order of arrival.
  std::deque<Change> fedChanges;
  std::vector<Key> fedKeys;
  std::string fedText;

 private:
  void BeginFrame() {
    pressed = std::exchange(fedKeys, {});
    typed = std::exchange(fedText, {});
    // Fingers that ended have now been visible as over for a frame. Removing them before new
    // changes are applied lets their ids land again.
    std::erase_if(all, [](const Finger& finger) { return finger.IsOver(); });
    for (Finger& finger : all) {
      finger.state = Finger::State::Resting;
      finger.delta = {};
    }
    while (!fedChanges.empty() && TryApply(fedChanges.front())) fedChanges.pop_front();
    unclaimed = all;
    std::erase_if(unclaimed, [](const Finger& finger) { return finger.claimed; });
    // With no unclaimed finger the pointer keeps its last position.
    if (!unclaimed.empty()) pointer = unclaimed.front().position;
  }

  // False when the change would hide a landing or lifting of this frame, and so must wait for the next.
  bool TryApply(const Change& change) {
    if (change.state == Finger::State::Cancelled) return TryCancelAll();
    const auto finger = std::ranges::find(all, change.id, &Finger::id);
    // A move or lift for an unknown id, such as one that follows a cancellation, is used up
    // without effect so that it cannot block the queue.
    if (finger == all.end()) {
      if (change.state == Finger::State::Began) Land(change);
      return true;
    }
    // For a down and an up fed together, the first frame shows Began and the up waits here; in the
    // next the finger has been reset to Resting and can lift.
    if (finger->state == Finger::State::Began || finger->IsOver()) return false;
    if (change.state == Finger::State::Lifted) {
      // Whatever follows the finger gets a frame to arrive before it is dropped.
      if (finger->state == Finger::State::Moved) return false;
      finger->state = Finger::State::Lifted;
    } else if (change.position != finger->position) {
      finger->state = Finger::State::Moved;
      // Several moves in one frame add up: x going from 10 to 14 to 20 gives a delta of 4 + 6 =
      // 10.
      finger->delta += change.position - std::exchange(finger->position, change.position);
    }
    return true;
  }

  // Cancels claimed fingers as well, but waits while any has only just landed, so that the landing
  // is seen first.
  bool TryCancelAll() {
    if (std::ranges::count(all, Finger::State::Began, &Finger::state) > 0) return false;
    for (Finger& finger : all) finger.state = Finger::State::Cancelled;
    return true;
  }

  void Land(const Change& change) {
    Finger finger{.id = change.id, .position = change.position};
    // The claim is asked before the finger joins the list, and without a claim function the finger
    // stays unclaimed.
    finger.claimed = claim && claim(finger);
    all.push_back(finger);
  }
};

}  // namespace

// The reference is to the live list, which the next BeginFrame rewrites; copy it to keep a frame's
// fingers.
const std::vector<Finger>& Fingers() { return PerLaunch<State>().unclaimed; }
const std::vector<Finger>& AllFingers() { return PerLaunch<State>().all; }
Vec2 Pointer() { return PerLaunch<State>().pointer; }
bool WasPressed(Key key) { return std::ranges::count(PerLaunch<State>().pressed, key) > 0; }
const std::string& TypedText() { return PerLaunch<State>().typed; }
void SetFingerClaim(std::function<bool(const Finger&)> claim) { PerLaunch<State>().claim = std::move(claim); }

void FeedFingerDown(int id, Vec2 position) {
  PerLaunch<State>().fedChanges.push_back({Finger::State::Began, id, position});
}

void FeedFingerMove(int id, Vec2 position) {
  PerLaunch<State>().fedChanges.push_back({Finger::State::Moved, id, position});
}

void FeedFingerUp(int id) { PerLaunch<State>().fedChanges.push_back({Finger::State::Lifted, id}); }
void CancelFingers() { PerLaunch<State>().fedChanges.push_back({Finger::State::Cancelled}); }
void FeedKey(Key key) { PerLaunch<State>().fedKeys.push_back(key); }
void FeedText(std::string_view text) { PerLaunch<State>().fedText += text; }

}  // namespace Input
