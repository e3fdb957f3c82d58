#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/glue/scenes.h"
#include "platform/core/color.h"

// The tutorials. Their names are the keys under which they are stored.
enum class firstGame {
  firstRefill,
  firstTireService,
  firstCarWash,
  firstPainting,
  firstWorkshop,
  firstTuning,
  firstCogwheelGame,
  firstPipingGame,
  firstBrokenMotorGame,
  firstOpenHangarScene,
  firstEntry,
};

std::span<const Daxo::EnumName> EnumNames(firstGame);

// The child's progress. Every change is saved at once. The sound and language side is in game_settings_sound.h.
namespace GameSettings {

void NewGame();
void SaveSettings();

int GetGameMoney();
void SetGameMoney(int quantity);

void SetNewHangar(std::string_view name);
std::vector<std::string> GetListHangars();

// True while the tutorial is still to be shown.
bool FirstGameState(firstGame flag);
void FirstGame(firstGame flag);
void FirstGameOver(firstGame flag);

// None once the queue is finished.
std::optional<Daxo::Scenes> GetCurrentTask();
// Moves on to the next task, or to the one given.
void TaskIsComplete(std::optional<int> taskNumber = std::nullopt);
bool GetRateModuleState();
void SetRateModuleState(bool state);

// Each call of these four gives the next of its cycle.
std::string GetBrokenEngineDetail();
int GetNewTaskTireService();
std::string TaskForRefill();
int GetVariableInQueue(std::string_view key, int range);
// A name that is no engine part is ignored.
void SetBrokenEngineDetail(std::string_view name);

// The cars' colours by name.
using NamedColor = std::pair<std::string_view, Color>;
std::span<const NamedColor> GetColorDict();

}  // namespace GameSettings
