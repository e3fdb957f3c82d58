#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/service/workshop/cogwheels/torque_script.h"
#include "platform/input/gestures.h"

// A peg with one hidden cogwheel of every size, of which it shows at most one. A tap lets that one fall.
class AxisController : public Component {
 public:
  std::vector<Ref<TorqueScript>> list;
  // Counts up from 1 along the drive.
  int axisNumber = 0;
  // The motor turns this one.
  bool mainAxis = false;
  // The name of the cogwheel that the level was laid out for.
  std::string intended;
  Event<int> RemovedCogwheelEvent;

  int AxisNumber() const { return axisNumber; }
  TorqueScript* ActiveCogwheel() const { return activeCogwheel.Get(); }
  // Shows it in place of any other.
  void SetActiveCogwheel(TorqueScript& cogwheel);
  TorqueScript& Item(int index) const { return *list.at(index); }
  int Count() const { return static_cast<int>(list.size()); }
  TorqueScript* GetCogwheel(std::string_view name) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void TouchUp(const Gesture& gesture);

  Ref<Node> mainAxisImage;
  Ref<TorqueScript> activeCogwheel;
};

// On the root of a cogwheel level.
class LevelInfoCogwheel : public Component {
 public:
  Vec3 startPosition;
  // In drive order.
  std::vector<Ref<AxisController>> axis;

  Vec3 StartPosition() const { return startPosition; }
};
