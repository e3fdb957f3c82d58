/*
 * Starts the menu's music and greeting, and moves the splash on to the menu after two seconds.
 */
#include "game/shell/screens/simple_screens.h"

#include <utility>

#include "audio/audio_controller.h"
#include "game/shell/narrator.h"

void MenuController::Init() {
  Daxo::Audio::AudioControllerBase::PlayMusic(music->Clip(), 1, true);
  // The exchange empties greeting, so a later Init says nothing.
  if (!greeting.empty()) Narrator::Say(std::exchange(greeting, {}));
}

Routine SplashController::ShowSplash() {
  co_await Seconds(2);
  SwitchToMenu();
}
