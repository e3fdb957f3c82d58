#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/rescue/road/alarm_btn_controller.h"
#include "game/rescue/road/car_animations_controller.h"
#include "game/rescue/road/car_controller.h"
#include "game/rescue/road/indecator_water.h"
#include "game/rescue/road/road_segment.h"
#include "game/rescue/rolling_wheels.h"
#include "game/shell/screens/base_controller.h"
#include "game/shell/widgets/pause_module.h"
#include "platform/render/camera.h"

// The drive to the fire: the truck changes lanes on a scrolling road and catches buckets until its tank is full.
class RoadLocation : public ScreenController<RoadLocation> {
 public:
  static constexpr float kCameraSize = 4;
  static constexpr Vec3 kTruckStart{-1.67f, -0.8f};
  // Above the view of a 4:3 window too.
  static constexpr float kTableParkedY = 9;

  float statRoadSpeed = 0;
  float maxRoadSpeed = 0;
  std::array<float, 4> linesRoadCar_y{};
  Ref<Node> carTransform;
  Ref<CarController> car;
  Ref<CarAnimationsController> _animator_car;
  // Told where the drive lays the truck and the road anew.
  Ref<RollingWheels> wheels;
  Ref<Camera> _camera;

  std::array<Ref<RoadSegment>, 2> roadSegments;
  std::vector<Builder> obstacleTemplates;
  std::vector<Builder> facilitationObjectTemplates;
  std::vector<float> linesRoadObstacles_y;
  // The chance that a spawned thing is a pickup.
  float randomKoef = 0.3f;
  // At a barrier, a puddle and a bucket.
  std::array<Builder, 3> FX;

  Ref<Node> interfaceBtn;
  Ref<Node> btnNextLocation;
  Ref<Node> tableTimeIsOver;
  Ref<Node> timerObTr;
  Ref<Node> pump;
  Ref<PauseModule> tablePause;
  Ref<IndecatorWater> IndWater;
  Ref<AlarmBtnController> alarm;

  // Barrier, hole, bucket, puddle and booster.
  std::array<ClipRef, 5> clips;
  Ref<SoundSource> music, engine, fanfar, fanfar_not;
  ClipRef crash_SFX, crash2_SFX;

  // Set by the pause button; the panel clears it when it has closed.
  bool pause = false;

  void Init() override;
  void Process() override;
  void Release() override;
  void OnEsc() override;
  void Pause();
  void Resume() { tablePause->Off(); }

  // Up for 0 or less, otherwise down.
  void ChekLineRoadCar(int numLine);
  void ReactionToObstacles(int numType, Node& ObstacleObject);
  void PlayAnimation(int numberAnimation, float timeDelay = 0.5f);
  void PlayAnimationCrash(int animID) { _animator_car->PlayAnimationCrash(animID); }
  void UpdateSpeed(float val);
  void UpdateSpeed_CR(float val) { speedRoad = val; }

  void End();
  void NextLocation();
  void GameOver();

  // Draws for a breakdown.
  void PumpActivate();
  void PumpDeactive();
  void HidePump() { pump->Hide(); }

  void Looper();
  void GeneratorRoads(int numSigment);
  int GetNextSegment(int current) const { return (current + 1) % static_cast<int>(roadSegments.size()); }

  float Speed() const { return speedRoad; }
  int Lane() const { return numSelectLine; }
  bool IsBrokenDown() const { return crash; }
  bool IsFinished() const { return finish; }

 private:
  void LayOutRoad();
  void ClearRoad();
  void Encourage();
  void AnnounceFullTank();

  void HitBarrier(Node& barrier);
  void CatchBucket(Node& bucket);
  void Boost();
  void SpawnOnRoad(const Builder& effect, const Node& where);
  Tween ChangeSpeed(float to, float seconds);

  Tween Zoom(float size);
  void StopAtRoadside();

  float speedRoad = 0;
  int numSelectLine = 1;
  bool control = true;
  bool crash = false;
  bool nextCrash = true;
  int randomK = 5;
  bool finish = false;
  bool createObstacles = false;
  int cntVisit = 1;
  float timerMotivation = 0;
  Tween callBack;
  Tween tweenSpeed;

  int numSelectionSegment = 0;
  float half_width = -1;
  float cam_left_border = 0;
};
