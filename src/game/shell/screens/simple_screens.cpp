#include "game/shell/screens/simple_screens.h"

#include <utility>

#include "audio/audio_controller.h"

void MenuController::Init() {
  Daxo::Audio::AudioControllerBase::PlayMusic(music->Clip(), 1, true);
  if (!greeting.empty()) Daxo::AudioController::PlaySound(std::exchange(greeting, {}), Daxo::StreamGroup::VOICE);
}

Routine SplashController::ShowSplash() {
  co_await Seconds(2);
  SwitchToMenu();
}
