#pragma once

#include <array>

#include "platform/scene/node.h"

// What a tween belongs to and dies with: a node, or a component on one.
struct TweenOwner {
  TweenOwner(Node& owner) : node(owner), subject(owner) {}
  TweenOwner(Component& owner) : node(owner.GetNode()), subject(owner) {}
  TweenOwner(Component* owner) : TweenOwner(*owner) {}

  Node& node;
  Tracked& subject;
};

// How long a tween takes: a plain number is seconds.
struct Pace {
  Pace(float seconds) : value(seconds) {}

  // The time is the distance, measured when the tween starts, divided by the speed.
  static Pace Speed(float unitsPerSecond) {
    Pace pace(unitsPerSecond);
    pace.isSpeed = true;
    return pace;
  }

  float value;
  bool isSpeed = false;
};

// Up to four numbers of a tween's subject, and those of them that the tween changes.
struct TweenProperty {
  using Values = std::array<float, 4>;
  enum class Kind { None, Position, Scale, Angle, Color, Number };
  enum Channels : unsigned { kFirst = 1, kSecond = 2, kThird = 4, kFourth = 8, kAll = 15 };

  Kind kind = Kind::None;
  Values (*read)(Tracked& subject) = nullptr;
  void (*write)(Tracked& subject, const Values& values) = nullptr;
  unsigned channels = kAll;

  TweenProperty Only(unsigned wanted) const { return {kind, read, write, wanted}; }
};
