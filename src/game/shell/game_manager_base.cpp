/*
 * Links the car to the running of a service game. While the manager is enabled, the car's Order
 * event leads to MakeOrder and CarLeft leads to InitCar. The other methods speak a line through
 * the narrator, pay the reward or leave for the map.
 */
#include "game/shell/game_manager_base.h"

#include <array>

#include "audio/audio_controller.h"
#include "game/shell/narrator.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/screens/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

using Daxo::AudioController;

namespace {

std::array<const char*, 2> IntroLines(Daxo::Scenes scene) {
  switch (scene) {
    case Daxo::Scenes::CarWash:
      return {"n-10", "n-11"};
    case Daxo::Scenes::TireService:
      return {"n-8", "n-9"};
    case Daxo::Scenes::Tuning:
      return {"n-1", "n-2"};
    case Daxo::Scenes::Workshop:
      return {"n-12", "n-13"};
    case Daxo::Scenes::Refill:
      return {"n-6", "n-7"};
    case Daxo::Scenes::Painting:
      return {"n-14", "n-15"};
    default:
      return {"", ""};
  }
}

}  // namespace

void ServiceGameManager::OnEnabled() {
  if (!car) return;
  car->Order += {this, &ServiceGameManager::MakeOrder};
  car->CarLeft += {this, &ServiceGameManager::InitCar};
}

// Undoes OnEnabled, so that showing the manager again does not subscribe it twice. The car must be
// the same one at both times.
void ServiceGameManager::OnDisabled() {
  if (!car) return;
  car->Order -= {this, &ServiceGameManager::MakeOrder};
  car->CarLeft -= {this, &ServiceGameManager::InitCar};
}

void ServiceGameManager::PlayAudio(Daxo::Scenes scene, NextStep next) {
  Log::Debug("Тут мала бути озвучка різних сцен, тіпа автомийка, покраска");
  // Picks one of the scene's two lines; the bound of 2 is exclusive.
  const std::string line = IntroLines(scene)[Random::Int(0, 2)];
  Narrator::Say(AudioController::Play(line).Group(Daxo::StreamGroup::VOICE).Intervals({0, 0.5f}), std::move(next));
}

void ServiceGameManager::GetReward() { GameSettings::SetGameMoney(GameSettings::GetGameMoney() + reward); }

void ServiceGameManager::BackHangar() { GameManager::Instance->LayoutTransition(GameManager::Scenes::Maps); }

void ServiceGameManager::newClientAudio() {
  // No next step is given, so nothing here waits for the line to end.
  Narrator::Say(AudioController::PlayRandom({"n-17", "n-18", "n-19"}).Group(Daxo::StreamGroup::VOICE));
}
