#pragma once

#include <vector>

#include "platform/scene/node.h"

// A cogwheel that sits on an axis and turns.
class TorqueScript : public Component {
 public:
  // A child that marks the middle of one tooth.
  Ref<Node> point;
  // A child that marks a gap; made from `point` when unset.
  Ref<Node> point_2;
  // Degrees a second.
  float speed = 0;
  bool turnLeft = false;
  int CogQuantity = 0;

  float RadiusCogwheel() const { return radiusCogwheel; }
  float RadiusJoin() const { return radiusJoin; }
  void SetRadius(float join, float cogwheel, float restDegrees);
  void SetSpeed(float degreesPerSecond) { speed = degreesPerSecond; }

  bool Reaches(const TorqueScript& other) const;
  // Sets its teeth into the driver's, and takes its speed and the opposite direction from it.
  void MeshWith(const TorqueScript& driver);
  // Falls off the screen and hides.
  void AnimationHideCogwheel();

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDisabled() override;

  Node& AddMarker(std::string name, float degrees);
  Vec3 ToothFacing(Vec3 place) const;
  Routine Fall();
  bool IsInView() const;

  Vec3 startPosition;
  RoutineHandle HideCogwheel;
  float cogwheelQuaternion = 0;  // the angle at rest
  float radiusCogwheel = 0;
  float radiusJoin = 0;
  std::vector<Ref<Node>> points_1;
};
