/*
 * Plays at random through the harness, with one source of chance for the choices, so that a seed
 * can repeat a run. PlayFor draws a temper for the session and then acts until the time is up, and
 * each action picks its places through Target. Interruptions may come after an action or in the
 * middle of a hold or drag, while a finger is down.
 */
#include "play/players/random_child.h"

#include "platform/scene/clock.h"
#include "support/on_screen.h"

namespace {

// The buttons that a child who stays put must not aim at.
bool LeavesTheScreen(const Node& node) {
  return node.name == "HomeButton" || node.name == "menuTable" || node.name == "Restart";
}

}  // namespace

RandomChild::RandomChild(Harness& game, std::uint64_t seed) : game_(game) { random_.Seed(seed); }

void RandomChild::PlayFor(double seconds) {
  // Half of the children get 0, the others 1 to 7, as Int leaves out its upper end.
  restlessness_ = Chance(50) ? 0 : random_.Int(1, 8);
  // The time is checked between actions, so the last one may run past the end.
  for (const double end = Clock::ExactRealNow() + seconds; Clock::ExactRealNow() < end;) DoSomething();
  game_.Resize(Display::kUsualWidth, Display::kUsualHeight);
}

void RandomChild::DoSomething() {
  // Out of 100: 30 taps, 15 holds, 33 drags, 7 with both hands, 3 keys and 12 waits.
  const int dice = random_.Int(0, 100);
  if (dice < 30) {
    game_.Tap(Target());
  } else if (dice < 45) {
    Hold(0);
  } else if (dice < 78) {
    Drag(0);
  } else if (dice < 85) {
    UseBothHands();
  } else if (dice < 88) {
    game_.Press(Chance(50) ? Key::Up : Key::Down);
  } else {
    game_.Wait(random_.Float(0, 3));
  }
  MaybeInterrupt();
}

void RandomChild::MaybeInterrupt() {
  // The temper is a chance in percent, so at 0 the back key is never pressed.
  if (Chance(restlessness_)) game_.Press(Key::Escape);
  if (Chance(1)) LeaveAndReturn();
  if (Chance(1)) Resize();
}

void RandomChild::Hold(int finger) {
  game_.Down(Target(), finger);
  game_.Wait(random_.Float(0, 2.5f));
  MaybeInterrupt();
  game_.Up(finger);
}

void RandomChild::Drag(int finger) {
  Vec2 from = Target();
  game_.Down(from, finger);
  do {
    const Vec2 to = Target();
    const int frames = random_.Int(1, 25);
    // The last step has a share of 1 and lands on the target, where the next stretch begins.
    for (int i = 1; i <= frames; ++i) game_.Move(Lerp(from, to, static_cast<float>(i) / frames), finger);
    from = to;
    MaybeInterrupt();
  } while (Chance(25));
  game_.Up(finger);
}

void RandomChild::UseBothHands() {
  game_.Down(Target(), 1);
  Chance(50) ? Hold(0) : Drag(0);
  // The first finger comes down again before the second lifts, so the touches change over with no
  // gap.
  game_.Down(Target(), 0);
  game_.Up(1);
  game_.Move(Target(), 0);
  game_.Up(0);
}

void RandomChild::LeaveAndReturn() {
  game_.Suspend();
  game_.Wait(random_.Float(0, 1));
  game_.Resume();
}

void RandomChild::Resize() { game_.Resize(random_.Int(960, 1681), 720); }

Vec2 RandomChild::Anywhere() { return Display::Size() * Vec2{random_.Float(), random_.Float()}; }

// Mostly something that can be touched, sometimes anything in view (such as a place to drop a tool), or nothing.
Vec2 RandomChild::Target() {
  if (Chance(12)) return Anywhere();
  std::vector<NodeInView> nodes = NodesInView();
  const bool onlyTouchable = Chance(70);
  // At most 7 * 5 = 35 percent, and never at 0. A blind touch from Anywhere can still hit such a
  // button.
  const bool mayLeave = Chance(restlessness_ * 5);
  std::erase_if(nodes, [&](const NodeInView& each) {
    return (onlyTouchable && !each.touchable) || (!mayLeave && LeavesTheScreen(*each.node));
  });
  if (nodes.empty()) return Anywhere();
  return nodes[random_.Int(0, static_cast<int>(nodes.size()))].rect.Centre();
}
