/*
 * Runs the steps of a wheel change, from placing the jack to lowering the car again. The lift
 * leads to a fade, the close-up starts the screw work, and the end of that work either turns on
 * the hints at the wheel or finishes the repair. The flag liftCar separates the lift from the
 * lowering, and tempHandler carries the tapped wheel from ChangedWheel_1 to the two steps after
 * it.
 */
#include "game/service/tireservice/tire_service_flow.h"
#include "game/shell/aids/my_utils.h"
#include "game/shell/narrator.h"
#include "platform/motion/tweens.h"

using Daxo::AudioController;

void TireServiceFlow::PlaceJack() {
  jack->Switch(true);
  jack->TurnBackSwitch(false);
  jack->DragSwitch(false);
  jack->TurnOffHandler(true);
  liftCar = true;
  jackControlPanel->ShowHelpFinger("top");
}

void TireServiceFlow::jackLiftedCar() {
  // Takes the flag and clears it, so a repeated report starts no second fade. From here on
  // jackPutDownCar, which returns while the flag is set, is let through.
  if (!std::exchange(liftCar, false)) return;
  jack->Cancel();
  jack->Switch(false);
  Tweens::RealDelay(this, 1, [this] {
    Trace("jackLiftedCar");
    fadeScreen->Fade_Screen("changeWheel");
  });
}

void TireServiceFlow::OpenCloseUp() {
  ShowCloseUp(true);
  currentTool = "screwdriver";
  const bool broken = Damage() == "Broken";
  // A broken wheel still has its bolts, so the panel starts empty and the damage entry is not
  // read. Otherwise the count runs down along the panel: with 2, the first two spares are shown
  // and the rest hidden.
  int missing = broken ? 0 : MyUtils::ParseString(infoCurrentDamage.at(3));
  for (const auto& spare : boltsOnPanel) spare->GetNode().SetShown(missing-- > 0);
  screwManager->StartWork(currentCar->Bolts(), broken ? "screwdriver" : "bolt_rightSide", broken ? "unscrew" : "bolts");
}

void TireServiceFlow::ScreweBolt(const std::string& state, Node& bolt) {
  if (state != "unscrew") return;
  for (const auto& spare : boltsOnPanel) {
    // The panel's spare and the bolt on the wheel are paired by name, so the two sets must be
    // named alike. One appears as the other is hidden.
    if (spare->GetNode().name != bolt.name) continue;
    spare->GetNode().Show();
    spare->TurnOff(true);
    AudioController::PlaySound("knopka");
  }
  bolt.Hide();
}

void TireServiceFlow::ScrewdriverFinishedWorking(const std::string& state) {
  // Unscrewing is just the first half of the job, so it leads on to the wheel's hints; any other
  // state means that the bolts are in and the repair is done.
  if (state == "unscrew") {
    for (const auto& hint : currentCar->Fingers()) hint->On();
  } else {
    WheelRepaired();
    Tweens::RealDelay(this, 0.8f, [this] { fadeScreen->Fade_Screen("overChangeWheel"); });
  }
}

void TireServiceFlow::ChangedWheel_1(SpriteTouchHandler& handler) {
  worker->PutNewWheel();
  // Kept because TappedWheel takes the wheel's name from it; this step must therefore come before
  // ChangedWheel_2 and ChangedWheel_3.
  tempHandler = handler;
  for (const auto& hint : currentCar->Fingers()) hint->Off();
  for (const auto& spare : boltsOnPanel) spare->TurnOff(true);
}

void TireServiceFlow::ChangedWheel_2() {
  Trace("ChangedWheel_2");
  currentCar->AssignWheel(TappedWheel(), "zero");
}

void TireServiceFlow::ChangedWheel_3() {
  Trace("ChangedWheel_3");
  currentCar->AssignWheel(TappedWheel(), "new");
  Narrator::Say("n-67", Daxo::StreamGroup::FX);
  screwManager->StartWork(currentCar->Bolts(), "bolt_rightSide", "bolts");
  for (const auto& spare : boltsOnPanel) spare->TurnOff(false);
}

void TireServiceFlow::CloseCloseUp() {
  ShowCloseUp(false);
  jackControlPanel->ShowHelpFinger("bottom");
  jack->Switch(true);
  currentTool = "jack";
}

void TireServiceFlow::jackPutDownCar() {
  if (liftCar) return;
  jack->Cancel();
  jack->Switch(false);
  Trace("Після того як упустили машину:");
  NewTask();
}

void TireServiceFlow::ShowCloseUp(bool shown) {
  // The two cameras swap, so that one of them is shown at a time.
  mainCamera->GetNode().SetShown(!shown);
  changeWheelCamera->GetNode().SetShown(shown);
}

// The part of the node's name before the first "_": "a_b" gives "a".
std::string TireServiceFlow::TappedWheel() const { return Strings::Split(tempHandler->GetNode().name, '_').front(); }
