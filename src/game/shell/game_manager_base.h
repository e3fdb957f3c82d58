#pragma once

#include <vector>

#include "game/glue/scenes.h"
#include "game/service/car/car_base.h"
#include "game/shell/input/sprite_touch_handler.h"

// What the managers of the car-service games share: the car, the reward and the narrator.
class ServiceGameManager : public Component {
 public:
  using NextStep = Action;

  Ref<CarBase> car;
  std::vector<Ref<SpriteTouchHandler>> controllers;
  int reward = 0;
  int countQuest = 0;
  bool audioPlay = false;
  bool firstStart = false;

  // The narrator introduces the game, and `next` follows when she has finished or been cut short by a newer line.
  static void PlayAudio(Daxo::Scenes scene, NextStep next);

  // Also called when the car has left.
  virtual void InitCar() = 0;
  virtual void CarMoveAway() = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // Called when the car has parked.
  virtual void MakeOrder() = 0;
  virtual void ControllerHandler(SpriteTouchHandler& handler) = 0;
  virtual void GetReward();

  void BackHangar();
  void newClientAudio();
};

// Adds an instance for each kind of manager, which is there only if that kind sets it.
template <class T>
class GameManagerBase : public ServiceGameManager {
 public:
  static const Ref<T>& Instance() { return instance; }

 protected:
  static inline Ref<T> instance;
};
