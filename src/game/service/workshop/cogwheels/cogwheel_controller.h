#pragma once

#include "platform/input/collider.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"

// A spare cogwheel in the tray. It follows the finger and reports the drop; the puzzle then sends it home.
class CogwheelController : public Component {
 public:
  // Of the way back, in units a second.
  float speed = 2;
  Event<CogwheelController&> SetAxis;

  Camera* CameraMain() const { return cameraMain.Get(); }
  void SetCameraMain(Camera* camera) { cameraMain = camera; }
  float RadiusJoin() const { return radiusJoin; }
  float RadiusCogwheel() const { return radiusCogwheel; }
  void SetRadius(float join, float cogwheel);

  // Glides back, and cannot be picked up on the way.
  void TurnBackCogwheel();
  // Is back at once.
  void Reset();

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void OnDragStart(const Gesture& gesture);
  void OnDragEnd(const Gesture& gesture);
  Routine FollowFinger();
  Routine GlideBack();

  Ref<Camera> cameraMain;
  Vec3 startPosition;
  Vec2 startScale{1, 1};
  RoutineHandle TransformPosition;
  RoutineHandle TurnBack;
  float radiusJoin = 0;
  float radiusCogwheel = 0;
  Ref<Collider> cogwheel_coll;
};
