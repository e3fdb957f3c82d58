/*
 * Directs the fire station along two paths. A first visit plays the introduction, prepares the map
 * and raises the alarm a second later; the player then picks a fire and leaves for the dress-up. A
 * return from there skips all that and plays the truck's departure, which leads to the road.
 */
#include "game/rescue/garage/garage.h"

#include "game/rescue/garage/map_controller.h"
#include "game/shell/screens/story_end.h"
#include "platform/motion/tweens.h"

namespace {

using Daxo::AudioController;

constexpr float kCarScale = 0.75f;
constexpr float kDepartureSeconds = 6;

}  // namespace

void Garage::Init() {
  // EndDeparture shrinks the car to nothing, so its scale has to be restored on each visit.
  car->SetScale(kCarScale);
  AudioController::PlayMusic(music->Clip());
  isTransition = false;
  btnMenu->Show();
  if (backFromDressUp) {
    RingBell();
    return GoBackDressUP();
  }
  animationController->Init();
  // Each round lights one or two fires, so up to four burn.
  MapController::Instance->Init();
  MapController::Instance->Init();
  Tweens::RealDelay(this, 1, {this, &Garage::StartAlarm});
}

void Garage::Release() {
  // Cleared on leaving, so the next visit takes the first path unless the flag is set again.
  backFromDressUp = false;
  twn.Kill();
  MapController::Instance->Release();
}

void Garage::OnEsc() {
  if (!isTransition) SwitchToMenu();
}

void Garage::OnMapTapped() {
  // The return path never sets isTransition, so the second flag is needed to keep the map shut
  // while the truck departs.
  if (isTransition || backFromDressUp) return;
  // Otherwise the narrator's delay would open the map a second time.
  animationController->CancelIntro();
  MapController::Instance->OpenMap();
}

void Garage::GoToNextLocation() {
  BeginLeaving();
  StartDeparture();
  Tweens::RealDelay(this, kDepartureSeconds, [] { LeaveFor(GameManager::Scenes::Road); });
}

void Garage::GoToDressUP() {
  // The truck may have been sent off while the pointer was flying.
  if (isTransition) return;
  BeginLeaving();
  twn = Tweens::RealDelay(this, 1, [] { LeaveFor(GameManager::Scenes::DressUp); });
}

void Garage::GoBackDressUP() {
  StartDeparture();
  twn = Tweens::RealDelay(this, kDepartureSeconds, {this, &Garage::EndDeparture});
}

void Garage::StartAlarm() {
  animationController->GetAlarmAnimation("On", true);
  MapController::Instance->MapFonAlarm().Show();
  RingBell();
}

void Garage::RingBell() { alarmSound = AudioController::PlaySound(alarm->Clip(), AudioController::FX, 1, true); }

void Garage::BeginLeaving() {
  // From here on the Esc key and map taps are ignored, and a pointer that lands late can no longer
  // start the dress-up.
  isTransition = true;
  btnMenu->Hide();
  MapController::Instance->CloseMap(true);
}

void Garage::StartDeparture() {
  animationController->GetCarAndDogAnimation("MainAnimation", false);
  Tweens::RealDelay(this, 1, {this, [this] { animationDogSound = AudioController::PlaySound(animationDog->Clip()); }});
}

void Garage::EndDeparture() {
  backFromDressUp = false;
  car->SetScale(0);
  animationController->GetCarAndDogAnimation("MainAnimation2", false);
  LeaveFor(GameManager::Scenes::Road);
}
