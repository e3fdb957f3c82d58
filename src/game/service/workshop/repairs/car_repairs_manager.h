#pragma once

#include <vector>

#include "game/service/workshop/choose_detail.h"
#include "game/service/workshop/repairs/car.h"
#include "game/service/workshop/repairs/kit_details.h"
#include "game/service/workshop/repairs/new_detail_controller.h"
#include "game/service/workshop/trashcan.h"
#include "game/shell/widgets/counter.h"
#include "game/shell/widgets/panel_controller.h"

namespace Workshop {

// The view in which a car arrives smoking and leaves mended.
class CarRepairsManager : public Component {
 public:
  // One is drawn for each visit.
  std::vector<Ref<Workshop::Car>> cars;
  Ref<SpriteTouchHandler> ButtonFixMotor;
  // The narrator introduces the workshop instead of the first customer.
  bool audioPlay = false;
  // The root of the view.
  Ref<Node> self;

  // Needed only for cars that have removable body parts.
  Ref<Trashcan> trashcan;
  float radiusTrashcan = 2;
  std::vector<Ref<KitDetails>> kits;
  Ref<PanelController> panel;
  Ref<NewDetailController> newDetail;
  std::vector<Ref<ChooseDetail>> ButtonsDetails;
  Ref<Counter> counter;
  int reward = 0;

  // The car has driven off.
  Event<> GameOverEvent;
  Event<bool> FixMotorButtonPressedEvent;

  static const Ref<CarRepairsManager>& Instance() { return instance; }
  int Tasks() const { return tasks; }
  Workshop::Car* Car() const { return car.Get(); }

  void Init();
  void StartNewGame(int taskCount);
  void MotorFixed();
  void HideFixMotorButton();
  void Release();

 private:
  void OnWake() override { instance = this; }
  void OnEnabled() override;
  void OnDisabled() override;

  void DrawCar();
  void Greet();
  void OnArrival();
  void OnFixButton(SpriteTouchHandler& button);
  void CarMoveAway();

  // Replacing body parts: see body_replacement.cpp.
  void OnBrokenPartDropped(DetailsController& part);
  void OfferNewParts();
  void TakeNewPart(ChooseDetail& button);
  void OnNewPartDropped();
  bool MountNewPart();
  void FinishBodyRepair();
  void ResetBodyRepair();

  static inline Ref<CarRepairsManager> instance;

  Ref<Workshop::Car> car;
  Ref<ChooseDetail> currentButtonNewDetailPanel;
  Ref<KitDetails> kit;
  int tasks = 0;
  int quantityDetailsInTrashcan = 0;
  // A new part is being carried.
  bool chooseDetail = false;
  bool firstStart = false;
  bool leaving_ = false;
};

}  // namespace Workshop
