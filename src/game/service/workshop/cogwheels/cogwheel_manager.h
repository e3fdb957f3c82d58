#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/service/workshop/cogwheels/axis_controller.h"
#include "game/service/workshop/cogwheels/cogwheel_controller.h"
#include "platform/motion/particles.h"
#include "platform/motion/tween.h"

namespace Workshop {

// The puzzle that mends the motor: spares go from the tray onto the axes until every axis carries a turning wheel.
class CogwheelManager : public Component {
 public:
  struct Size {
    std::string_view digit;    // what follows the first "_" of a wheel's name
    float radiusJoin;          // wheels closer than the sum of these overlap
    float cogwheelRadius;      // and closer than the sum of these, mesh
    float cogwheelQuaternion;  // the angle at rest
  };
  static constexpr std::array<Size, 5> kSizes{{{"0", 2.2f, 2.4f, -8.22f},
                                               {"1", 1.7f, 1.95f, 7.2f},
                                               {"2", 1.2f, 1.3f, -3.2f},
                                               {"3", 0.9f, 1.05f, -20},
                                               {"4", 0, 0, 0}}};
  // A wheel may not cover another axis.
  static constexpr float axisRadius = 0.45f;

  // The main camera when unset.
  Ref<Camera> cameraMain;
  // Gives a level its depth.
  Ref<Node> levelPosition;
  std::vector<Ref<CogwheelController>> cogwheelsControllers;
  // Each adds a LevelInfoCogwheel to its node.
  std::vector<Builder> levels;
  Ref<Particles> wellDone;
  Ref<Particles> stars;
  // Degrees a second of an 18-tooth wheel on the main axis.
  int Speed = 10;
  // The root of the view.
  Ref<Node> self;

  // Each once a level: at the winning move, and when the celebration is over.
  Event<> Solved;
  Event<> GameOverEvent;

  // Gives the level in play, which an index outside the list leaves as it is.
  Node* SetLevel(bool random, int level = 0);
  void HideCurrentLevel();
  void ShowCurrentLevel();
  void Release();

  // In drive order; empty without a level.
  const std::vector<Ref<AxisController>>& Axes() const { return axises; }
  // The axis to put right next, or null when none is left.
  AxisController* NextAxis() const;
  CogwheelController* SpareFor(const AxisController& axis) const;

 private:
  void OnEnabled() override { Init(); }

  void Init();
  void Destroy();
  void DropLevel();
  Camera& View() const;

  void SetCogwheel(CogwheelController& spare);
  AxisController* ChooseAxis(const CogwheelController& spare) const;
  bool Overlaps(const CogwheelController& spare, const AxisController& chosen) const;
  void Drive();
  void RegulateRotationCogwheel(int axisNumber);
  void CheckGameOver();

  Tween seq;
  std::vector<Ref<AxisController>> axises;
  Ref<Node> currentLevel;
  bool solved_ = false;
};

}  // namespace Workshop
