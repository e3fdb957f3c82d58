#pragma once

#include "audio/audio_controller.h"
#include "game/rescue/garage/animation_controller_garage.h"
#include "game/shell/screens/base_controller.h"

// The fire station. The rescue starts here with the map, and comes back for the truck after the dress-up.
class Garage : public ScreenController<Garage> {
 public:
  Ref<AnimationControllerGarage> animationController;
  Ref<Node> btnMenu;
  bool isTransition = false;
  Ref<SoundSource> animationDog;
  Ref<SoundSource> music;
  Ref<SoundSource> alarm;
  Daxo::Audio::PlayingSound alarmSound;
  Daxo::Audio::PlayingSound animationDogSound;
  Ref<Node> car;
  Tween twn;
  bool backFromDressUp = false;

  void Init() override;
  void Release() override;
  void OnEsc() override;

  void OnMapTapped();
  // Straight to the road.
  void GoToNextLocation();
  void GoToDressUP();
  void GoBackDressUP();

 private:
  void StartAlarm();
  void RingBell();
  void BeginLeaving();
  void StartDeparture();
  void EndDeparture();
};
