#pragma once

#include "platform/scene/node.h"

// A component hears touches by deriving from these as well. It must be running, and its node or one below must have a
// visual that blocks touches.
namespace ui {

struct Pointer {
  // In screen pixels.
  Vec2 position;
  Vec2 start;
  Vec2 delta;
  // The node whose tap listeners will hear this finger if it lifts here; none once it has become somebody else's drag.
  Ref<Node> tapTarget;
};

// Every one from the touched node upwards is told. The release comes wherever the finger lifts.
class PressListener {
 public:
  virtual void OnPress(const Pointer& /*pointer*/) {}
  // The finger has begun to drag something else, so it will not tap.
  virtual void OnTapLost() {}
  virtual void OnRelease(const Pointer& /*pointer*/) {}

 protected:
  ~PressListener() = default;
};

// Only the nearest node with one is told, after the release, when the finger lifts over that same node.
class TapListener {
 public:
  virtual void OnTap(const Pointer& pointer) = 0;

 protected:
  ~TapListener() = default;
};

// Only the nearest node with one is told, once the finger has moved a little. Its listeners hear in the order added.
class DragListener {
 public:
  virtual void OnDragBegin(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& /*pointer*/) {}
  virtual void OnDragEnd(const Pointer& /*pointer*/) {}

 protected:
  ~DragListener() = default;
};

}  // namespace ui
