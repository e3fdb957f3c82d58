/*
 * Carries out what a button does once its press has been accepted. Act picks the method for the
 * button's type, and that method turns to the shell's GameManager for a change of screen, to the
 * road, map or garage object for play, or to the store link helper. ClickBttn and PlayRandomButton
 * share OpenServiceGame, one with the caller's number and the other with a drawn one.
 */
#include "game/rescue/fire/window.h"
#include "game/rescue/garage/fire_point.h"
#include "game/rescue/garage/garage.h"
#include "game/rescue/garage/map_controller.h"
#include "game/rescue/road/road_location.h"
#include "game/shell/input/button_controller.h"
#include "game/shell/screens/game_manager.h"
#include "game/shell/screens/simple_screens.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/deployment.h"
#include "platform/device/links.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"

namespace {

using Scenes = GameManager::Scenes;

void SwitchTo(Scenes screen) { GameManager::Instance->LayoutTransition(screen); }

void OpenServiceGame(int number) {
  if (number == 1) SwitchTo(Scenes::CarWash);
  if (number == 2) SwitchTo(Scenes::TireServiceScene);
  if (number == 3) SwitchTo(Scenes::WorkshopScene);
}

void OpenStorePage(const std::string& appId) {
  // The market scheme is handled by the store app on Android. Without an id there is no page to
  // name, so the press opens nothing.
  if (!appId.empty()) Links::Open("market://details?id=" + appId);
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new type left out here.
void ButtonController::Act() {
  switch (type) {
    case Button::Sounds:
      return SoundsButton();
    case Button::Music:
      return MusicButton();
    case Button::Play:
      return PlayButton();
    case Button::Settings:
      return SettingsButton();
    case Button::Pause:
      return PauseButton();
    case Button::Resume:
      return ResumeButton();
    case Button::Menu:
      return MenuButton();
    case Button::Restart:
      return RestartButton();
    case Button::ExitSubmit:
      return App::RequestQuit();
    case Button::ExitCancel:
      return MenuController::Instance->ShowExitDialogue();
    case Button::EscButton:
      return GameManager::Instance->gLayout.OnEsc();
    case Button::carUp:
      return BtnCarUp();
    case Button::carDown:
      return BtnCarDown();
    case Button::nextLocation:
      return BtnNextLocation();
    case Button::mapClick:
      return BtnMapClick();
    case Button::firePoint:
      return BtnFirePoint();
    case Button::goToFirePoint:
      return BtnGoToFirePoint();
    case Button::backToGarage:
      return BtnBackToGarage();
    case Button::window:
      return BtnWindow();
    case Button::menuTable:
      return BtnMenuTable();
    case Button::test:
      return testBtn();
    case Button::alarm:
      return BtnAlarm();
    case Button::rate:
      return BtnRate();
    case Button::OtherGame1:
      return BtnOtherGame1();
    case Button::OtherGame2:
      return BtnOtherGame2();
    case Button::OtherGame3:
      return BtnOtherGame3();
    case Button::OtherGame4:
      return BtnOtherGame4();
    case Button::OtherGame5:
      return BtnOtherGame5();
    case Button::OtherGame6:
      return BtnOtherGame6();
    case Button::PlayRandom:
      return PlayRandomButton();
    case Button::DressUp:
    case Button::CarWash:
    case Button::TireService:
    case Button::Workshop:
      return;
  }
}

void ButtonController::ClickBttn(int value) {
  Log::Debug("ClickBttn");
  OpenServiceGame(value);
}

void ButtonController::PlayRandomButton() {
  // The upper bound is exclusive, so this draws 1, 2 or 3, the numbers OpenServiceGame knows.
  const int number = Random::Int(1, 4);
  Log::Debug("##PlayRandomButton: {}", number);
  OpenServiceGame(number);
}

void ButtonController::PlayButton() { SwitchTo(Scenes::Garage); }
void ButtonController::MenuButton() { SwitchTo(Scenes::Menu); }

void ButtonController::RestartButton() {
  // Time goes back to normal speed first, so that the new run does not inherit a slowed or stopped
  // clock.
  Clock::SetScale(1);
  SwitchTo(Scenes::Road);
}

// Differs from MenuButton in restoring the clock, which matters when leaving a game whose time may
// be stopped.
void ButtonController::BtnMenuTable() {
  Clock::SetScale(1);
  SwitchTo(Scenes::Menu);
}

void ButtonController::PauseButton() { RoadLocation::Instance->Pause(); }
void ButtonController::ResumeButton() { RoadLocation::Instance->Resume(); }
// The step is -1 for up and 1 for down. OnTouchDown fires these on the touch itself, once per
// touch.
void ButtonController::BtnCarUp() { RoadLocation::Instance->ChekLineRoadCar(-1); }
void ButtonController::BtnCarDown() { RoadLocation::Instance->ChekLineRoadCar(1); }
void ButtonController::BtnNextLocation() { RoadLocation::Instance->NextLocation(); }

void ButtonController::BtnFirePoint() {
  Log::Debug("BtnFirePoint");
  // The FirePoint has to sit on the button's own node, as its number says which one to activate.
  MapController::Instance->ActivateFirePoint(Ref<FirePoint>(GetNode().Get<FirePoint>())->Number());
}

void ButtonController::BtnGoToFirePoint() {
  Log::Debug("BtnGoToFirePoint");
  Garage::Instance->GoToNextLocation();
}

void ButtonController::BtnBackToGarage() { MapController::Instance->CloseMap(false); }
void ButtonController::BtnWindow() { Ref<Window>(GetNode().Get<Window>())->WindowTap(); }
void ButtonController::BtnRate() { OpenStorePage(Deployment::AppId()); }

void ButtonController::OpenOtherGame(std::size_t index) {
  const Json ids = Deployment::Value("other_app_ids");
  // The index counts from 0, so with two ids in the list OtherGame1 and OtherGame2 can open pages
  // and OtherGame3 to OtherGame6 do nothing.
  if (index < ids.Items().size()) OpenStorePage(ids.Items()[index].Text());
}
