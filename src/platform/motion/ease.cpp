/*
 * Turns a share of time into a share of the way. ApplyEase settles both ends itself, so the curves
 * only see times strictly between 0 and 1. A curve that slows towards its end is written once, and
 * InAndOut mirrors it to get the symmetric kind.
 */
#include "platform/motion/ease.h"

#include "platform/core/math.h"

namespace {

float OutQuad(float t) { return t * (2 - t); }
float OutSine(float t) { return std::sin(t * kPi / 2); }
float OutExpo(float t) { return 1 - std::exp2(-10 * t); }

float OutBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // goes a tenth past the end
  const float left = 1 - t;
  return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
}

// A fall and three hops, each half as long as the one before.
float OutBounce(float t) {
  float time = t * 2.75f;
  float halfHop = 1;
  while (time > halfHop && halfHop > 0.125f) {
    // Moves the origin from the middle of this hop to the middle of the next. At t = 0.5 time is
    // 1.375, becomes -0.125 with halfHop 0.5, and the result is about 0.77.
    time -= halfHop * 1.5f;
    halfHop /= 2;
  }
  return 1 + time * time - halfHop * halfHop;
}

float InAndOut(float (*out)(float), float t) { return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2; }

}  // namespace

float ApplyEase(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return OutQuad(time);
    case Ease::InOutQuad:
      return InAndOut(OutQuad, time);
    case Ease::InOutSine:
      return InAndOut(OutSine, time);
    case Ease::OutExpo:
      return OutExpo(time);
    case Ease::InOutExpo:
      return InAndOut(OutExpo, time);
    case Ease::OutBack:
      return OutBack(time);
    case Ease::OutBounce:
      return OutBounce(time);
    case Ease::InOutBounce:
      return InAndOut(OutBounce, time);
  }
  return time;
}
