/*
 * Builds tweens and hands them to the launch's runner. Each property pairs a reader with a writer,
 * and its kind and channels decide which tweens displace each other. The makers register a state
 * and fill it in afterwards, which works because the runner doesn't touch it before its next pass.
 * The functions at the end go over the live tweens to kill, pause or count them.
 */
#include "platform/motion/tweens.h"

#include "platform/core/random.h"
#include "platform/motion/tween_runner.h"

namespace Tweens {
namespace {

using Values = TweenProperty::Values;
using Kind = TweenProperty::Kind;
using Goal = TweenState::Goal;
using enum TweenProperty::Channels;

TweenRunner& Runner() { return PerLaunch<TweenRunner>(); }
// The cast is unchecked, so the node properties below must be used with a node as the subject.
Node& AsNode(Tracked& subject) { return static_cast<Node&>(subject); }
Values ValuesOf(Vec3 v) { return {v.x, v.y, v.z}; }

constexpr TweenProperty kPosition{
    Kind::Position, [](Tracked& node) { return ValuesOf(AsNode(node).Position()); },
    [](Tracked& node, const Values& v) { AsNode(node).SetPosition(Vec3(v[0], v[1], v[2])); }};

// It shares its kind with kPosition, so a local move and a world move on one node displace each
// other channel by channel.
constexpr TweenProperty kLocalPosition{
    Kind::Position, [](Tracked& node) { return ValuesOf(AsNode(node).LocalPosition()); },
    [](Tracked& node, const Values& v) { AsNode(node).SetLocalPosition(Vec3(v[0], v[1], v[2])); }};

constexpr TweenProperty kScale{Kind::Scale, [](Tracked& node) { return ValuesOf(AsNode(node).Scale()); },
                               [](Tracked& node, const Values& v) {
                                 AsNode(node).SetScale(Vec2{v[0], v[1]});
                               }};

constexpr TweenProperty kAngle{Kind::Angle, [](Tracked& node) { return Values{AsNode(node).LocalAngle()}; },
                               [](Tracked& node, const Values& v) { AsNode(node).SetLocalAngle(v[0]); }};

std::shared_ptr<TweenState> Start(TweenOwner owner, const TweenProperty& property, const Values& to, Pace pace,
                                  Goal goal) {
  auto tween = Runner().Add(owner, pace);
  tween->property = property;
  tween->to = to;
  tween->goal = goal;
  return tween;
}

}  // namespace

Tween Change(TweenOwner owner, const TweenProperty& property, const Values& to, Pace pace) {
  return Tween(Start(owner, property, to, pace, Goal::Absolute));
}

Tween Move(Node& node, Vec3 to, Pace pace) {
  return Change(node, kPosition.Only(kFirst | kSecond | kThird), ValuesOf(to), pace);
}

Tween MoveX(Node& node, float to, Pace pace) { return Change(node, kPosition.Only(kFirst), {to}, pace); }
// The 0 only fills the place of x. With that channel off it is neither written nor counted in the
// distance. MoveX and MoveY can run together, as their channels don't overlap.
Tween MoveY(Node& node, float to, Pace pace) { return Change(node, kPosition.Only(kSecond), {0, to}, pace); }

Tween MoveLocal(Node& node, Vec3 to, Pace pace) {
  return Change(node, kLocalPosition.Only(kFirst | kSecond | kThird), ValuesOf(to), pace);
}

Tween MoveLocalX(Node& node, float to, Pace pace) { return Change(node, kLocalPosition.Only(kFirst), {to}, pace); }
Tween MoveLocalY(Node& node, float to, Pace pace) { return Change(node, kLocalPosition.Only(kSecond), {0, to}, pace); }

Tween Scale(Node& node, Vec2 to, Pace pace) { return Change(node, kScale, ValuesOf(to), pace); }
Tween Scale(Node& node, float to, Pace pace) { return Scale(node, Vec2{to, to}, pace); }

Tween ShakeScale(Node& node, float seconds, float strength, int swings) {
  // The reach is an offset from the present scale. A strength of 0.2 gives x 0.2 and y something
  // between -0.2 and 0.2, so shakes differ.
  const Values reach{strength, strength * Random::Cosmetic().Float(-1, 1)};
  const auto tween = Start(node, kScale, reach, seconds, Goal::Relative);
  // Zero swings would select the ordinary ease, which ends at the offset instead of back at the
  // start.
  tween->swings = std::max(swings, 1);
  return Tween(tween);
}

Tween Turn(Node& node, float toDegrees, Pace pace) {
  return Tween(Start(node, kAngle, {toDegrees}, pace, Goal::NearestAngle));
}

Tween TurnBy(Node& node, float degrees, Pace pace) {
  // The angle isn't shortened here, so 720 makes two full turns.
  return Tween(Start(node, kAngle, {degrees}, pace, Goal::Relative));
}

// No property is set, so the tween claims nothing and its start is the given number rather than
// one read from the owner.
Tween Number(TweenOwner owner, float from, float to, Pace pace, Handler<float> apply) {
  const auto tween = Runner().Add(owner, pace);
  tween->from = {from};
  tween->to = {to};
  tween->onNumber = std::move(apply);
  return Tween(tween);
}

Tween RealDelay(TweenOwner owner, float seconds, Action action) {
  return GameDelay(owner, seconds, std::move(action)).InRealTime();
}

Tween GameDelay(TweenOwner owner, float seconds, Action action) {
  // A delay is a tween that changes nothing and whose length is the wait. Even 0 seconds call the
  // action in a later pass of the runner, not from here.
  return Tween(Runner().Add(owner, seconds)).WhenDone(std::move(action));
}

// The chain has no length of its own; its steps take the time. Without steps it completes on its
// first advance.
TweenChain Chain(TweenOwner owner) { return TweenChain(Runner().Add(owner, 0)); }

void KillOn(const Node& node) {
  Runner().ForEachAlive([&](const auto& tween) {
    // Delays, numbers and chains themselves change no property and are passed over. A step that is
    // killed inside a chain counts as ended, and the chain goes on.
    if (tween->ChangesProperty() && &tween->OwnerNode() == &node) tween->Kill();
  });
}

void KillAll() {
  Runner().ForEachAlive([](const auto& tween) { tween->Kill(); });
}

std::vector<Tween> PauseAll() {
  std::vector<Tween> paused;
  Runner().ForEachAlive([&](const auto& tween) {
    // Steps are left alone because they get their time from their chain, and pausing that holds
    // them.
    if (!tween->IsRealDelay() && !tween->IsInChain()) tween->paused = true;
    // Tweens paused before this call are listed too, so resuming the whole list wakes them as
    // well.
    if (tween->paused) paused.emplace_back(tween);
  });
  return paused;
}

void Reserve(int count) { Runner().Reserve(count); }

int LiveCount() {
  int count = 0;
  // Delays count, and so do a chain and each of its living steps: a chain of two moves counts as
  // three.
  Runner().ForEachAlive([&](const auto&) { ++count; });
  return count;
}

}  // namespace Tweens
