/*
 * Turns a cogwheel by its speed each frame, fits its teeth into a driver's and animates its fall.
 * OnWake rings the wheel with tooth markers and marks one gap; MeshWith lines that gap up with the
 * driver's nearest tooth and derives the speed from the tooth counts. Hiding brings back the
 * starting place and the rest angle, which makes the wheel ready for its next mounting.
 */
#include "game/service/workshop/cogwheels/torque_script.h"

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/clock.h"

namespace {

constexpr Vec3 kFallTarget{0, -10, 0};
constexpr float kFallSpeed = 10;

float Bearing(Vec3 from, Vec3 to) { return std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree; }

}  // namespace

void TorqueScript::OnWake() {
  startPosition = GetNode().Position();
  if (!point || CogQuantity <= 0) return;
  // Whole degrees: 18 teeth stand 20 apart, with the gap marker at 10, half a step from a tooth.
  const int step = 360 / CogQuantity;
  if (!point_2) point_2 = AddMarker("point_2", step / 2.0f);
  for (int i = 1; i <= CogQuantity; ++i) points_1.emplace_back(AddMarker("point_1", static_cast<float>(i * step)));
}

Node& TorqueScript::AddMarker(std::string name, float degrees) {
  // Turns the place of `point` about the wheel's centre, so each marker keeps its distance from
  // there.
  return GetNode().Child(std::move(name), Affine::From({}, degrees).Apply(point->LocalPosition().XY()));
}

void TorqueScript::OnFrame() {
  GetNode().SetLocalAngle(GetNode().LocalAngle() + (turnLeft ? speed : -speed) * Clock::Delta());
}

// The place too, since hiding cuts a fall short.
void TorqueScript::OnDisabled() { GetNode().SetPosition(startPosition).SetLocalAngle(cogwheelQuaternion); }

void TorqueScript::SetRadius(float join, float cogwheel, float restDegrees) {
  radiusJoin = join;
  radiusCogwheel = cogwheel;
  cogwheelQuaternion = restDegrees;
}

bool TorqueScript::Reaches(const TorqueScript& other) const {
  const float distance = Distance(GetNode().Position(), other.GetNode().Position());
  // A distance of 0 rules out the wheel itself. Sizes "1" and "2" reach each other below 1.95 +
  // 1.3 = 3.25, and overlap below 1.7 + 1.2 = 2.9, so they mesh without overlapping in between.
  return distance > 0 && distance - radiusCogwheel - other.radiusCogwheel < 0;
}

void TorqueScript::MeshWith(const TorqueScript& driver) {
  turnLeft = !driver.turnLeft;
  // Without markers there is nothing to line up, so the wheel stands still.
  if (points_1.empty() || driver.points_1.empty()) return SetSpeed(0);

  const Vec3 centre = GetNode().Position();
  // Seen from this wheel's centre, the angle from its gap to the driver's tooth: a tooth at 100
  // degrees and a gap at 85 give a turn of 15.
  const float turn = Bearing(centre, driver.ToothFacing(centre)) - Bearing(centre, point_2->Position());
  GetNode().SetLocalAngle(GetNode().LocalAngle() + turn);
  // Equal numbers of teeth pass the contact: 18 teeth at 10 degrees a second drive 9 teeth at 20.
  SetSpeed(driver.speed * static_cast<float>(driver.CogQuantity) / static_cast<float>(CogQuantity));
}

Vec3 TorqueScript::ToothFacing(Vec3 place) const {
  // The point on the driver's rim towards the other wheel; the marker nearest to it is the tooth
  // to fit. There must be at least one marker, which MeshWith checks beforehand.
  const Vec3 contact = Approach(GetNode().Position(), place, radiusJoin);
  const auto toContact = [&](const Ref<Node>& tooth) { return Distance(tooth->Position(), contact); };
  return std::ranges::min(points_1, {}, toContact)->Position();
}

void TorqueScript::AnimationHideCogwheel() {
  SetSpeed(0);
  HideCogwheel = Run(Fall());
}

Routine TorqueScript::Fall() {
  Node& node = GetNode();
  // In a very tall window it lands before it is out of sight.
  while (node.Position() != kFallTarget && IsInView()) {
    node.SetPosition(Approach(node.Position(), kFallTarget, kFallSpeed * Clock::Delta()));
    co_await NextFrame();
  }
  // Hiding also returns the wheel to its axis, through OnDisabled.
  node.Hide();
}

bool TorqueScript::IsInView() const {
  const Camera* camera = Camera::Main();
  // Without a main camera it counts as out of view, which ends the fall at once.
  return camera && camera->View().Overlaps(GetNode().Get<Sprite>()->WorldBounds());
}
