#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/motion/tween.h"
#include "platform/motion/tween_property.h"

// A tween reads its start value and takes its first step in the next tween phase of a frame, lands exactly on its end
// value, and completes even when it has no length. It goes on while its node is hidden and dies with it.
//
// Of two on one property the one that starts later wins. The other stops writing; its WhenDone still comes on time.
//
//   twn = Tweens::MoveLocalX(car, parking, Pace::Speed(6)).WhenDone({this, &Car::MakeOrder});
namespace Tweens {

Tween Move(Node& node, Vec3 to, Pace pace);
Tween MoveX(Node& node, float to, Pace pace);
Tween MoveY(Node& node, float to, Pace pace);
Tween MoveLocal(Node& node, Vec3 to, Pace pace);
Tween MoveLocalX(Node& node, float to, Pace pace);
Tween MoveLocalY(Node& node, float to, Pace pace);

Tween Scale(Node& node, Vec2 to, Pace pace);
Tween Scale(Node& node, float to, Pace pace);
// Swings the scale by up to `strength`, less each time, and ends where it began.
Tween ShakeScale(Node& node, float seconds, float strength, int swings);

// Of the local angle. Turn goes the shorter way round.
Tween Turn(Node& node, float toDegrees, Pace pace);
Tween TurnBy(Node& node, float degrees, Pace pace);

// Hands each value to `apply`. These never displace each other.
Tween Number(TweenOwner owner, float from, float to, Pace pace, Handler<float> apply);

// A real delay ignores the time scale and PauseAll.
Tween RealDelay(TweenOwner owner, float seconds, Action action);
Tween GameDelay(TweenOwner owner, float seconds, Action action);

TweenChain Chain(TweenOwner owner);

// Any property; the functions in this namespace are built on it.
Tween Change(TweenOwner owner, const TweenProperty& property, const TweenProperty::Values& to, Pace pace);

// A float field of a component: `Tweens::Field<&Gauge::level>(gauge, 1, 0.5f)`.
template <auto member, class T>
Tween Field(T& target, float to, Pace pace) {
  const TweenProperty property{
      TweenProperty::Kind::Number,
      [](Tracked& subject) { return TweenProperty::Values{static_cast<T&>(subject).*member}; },
      [](Tracked& subject, const TweenProperty::Values& values) { static_cast<T&>(subject).*member = values[0]; }};
  return Change(target, property, {to}, pace);
}

template <class T>
TweenProperty ColorOf() {
  return {TweenProperty::Kind::Color,
          [](Tracked& subject) {
            const Color color = static_cast<T&>(subject).color;
            return TweenProperty::Values{color.r, color.g, color.b, color.a};
          },
          [](Tracked& subject, const TweenProperty::Values& values) {
            static_cast<T&>(subject).color = {values[0], values[1], values[2], values[3]};
          }};
}

// For any component with a `color`: sprites, rigs, images, texts.
template <class T>
Tween Tint(T& target, Color to, Pace pace) {
  return Change(target, ColorOf<T>(), {to.r, to.g, to.b, to.a}, pace);
}

// The same, and for groups with an `alpha`.
template <class T>
Tween Fade(T& target, float toAlpha, Pace pace) {
  if constexpr (requires { target.alpha; }) {
    return Field<&T::alpha>(target, toAlpha, pace);
  } else {
    return Change(target, ColorOf<T>().Only(TweenProperty::kFourth), {0, 0, 0, toAlpha}, pace);
  }
}

// Kills what changes this node or one of its components; its delays and numbers go on.
void KillOn(const Node& node);
// Kills delays too.
void KillAll();
// Answers with all that are paused now, to be resumed one by one.
std::vector<Tween> PauseAll();

void Reserve(int count);
int LiveCount();

}  // namespace Tweens
