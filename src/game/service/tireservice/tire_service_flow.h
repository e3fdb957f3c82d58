#pragma once

#include <queue>

#include "game/service/tireservice/bolts/screw_manager.h"
#include "game/service/tireservice/car/car.h"
#include "game/service/tireservice/car/worker.h"
#include "game/service/tireservice/tools/compressor.h"
#include "game/service/tireservice/tools/jack.h"
#include "game/shell/game_manager_base.h"
#include "game/shell/screens/fade_screen.h"

namespace TireService_2 {
class GameManager;
}

// The repair of one car, wheel by wheel: first its right side and then, mirrored, its left. A subclass says when the
// car comes and what follows its leaving.
//
// A task is a text such as "rightSide_frontWheel_Wheel_2_Bolts": side, wheel, damage and the number of missing bolts.
class TireServiceFlow : public GameManagerBase<TireService_2::GameManager> {
 public:
  Ref<Camera> mainCamera;
  Ref<Camera> changeWheelCamera;
  Ref<Jack> jack;
  Ref<TireService_2::Compressor> compressor;
  Ref<Panel> toolsPanel;
  Ref<FadeScreen> fadeScreen;
  Ref<HelpImageManager> helpImageManager;
  Ref<Sprite> backGround;
  // Behind the right and the left side.
  Picture backGround_1;
  Picture backGround_2;
  std::vector<Ref<SpriteTouchHandler>> boltsOnPanel;
  Ref<ScrewManager> screwManager;
  Ref<TireService_2::Worker> worker;
  Ref<ControlPanel> jackControlPanel;
  Ref<ControlPanel> compressorControlPanel;

  // For the scene's applause.
  Event<> WheelRepaired;
  Event<> CarRepaired;

  void InitCar() override { currentCar->GetCar(); }
  void CarMoveAway() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // Takes the car and listens to the tools, until Destroy.
  void Connect();
  void Destroy();
  // Puts everything back as it was before the car came.
  void Reset();

  virtual void DriveOff() = 0;
  virtual void Trace(std::string_view /*line*/) const {}

  Ref<TireService_2::Car> currentCar;
  // The wait for the next task.
  Tween twn;

 private:
  void MakeOrder() override;
  void createQueue();
  void NewTask();
  void StartNextTask();
  Ref<Node> ShowTask(const std::string& task);
  void PlayAudio();
  void PanelShowed();
  void ControllerHandler(SpriteTouchHandler& obj) override;
  void FinishedPumping();
  void FadeHandler(const std::string& supplicant);
  void ChangeBackGround_2();
  const std::string& Damage() const { return infoCurrentDamage.at(2); }

  // In wheel_change.cpp, in the order in which they happen.
  void PlaceJack();
  void jackLiftedCar();
  void OpenCloseUp();
  void ScreweBolt(const std::string& state, Node& bolt);
  void ScrewdriverFinishedWorking(const std::string& state);
  void ChangedWheel_1(SpriteTouchHandler& handler);
  void ChangedWheel_2();
  void ChangedWheel_3();
  void CloseCloseUp();
  void jackPutDownCar();
  void ShowCloseUp(bool shown);
  std::string TappedWheel() const;

  Ref<Node> currentHelpImageTransform;
  std::queue<std::string> damagesQueue;
  std::string currentDamage;
  std::vector<std::string> infoCurrentDamage;
  std::string currentTool;
  // The wheel that the child has tapped.
  Ref<SpriteTouchHandler> tempHandler;
  // From the placing of the jack until the car is up.
  bool liftCar = false;
  // A task takes one drop; a tap on the tool that stands in place is not another.
  bool awaitsTool_ = false;
};
