/*
 * Keeps the child's progress as separate entries in Prefs, read afresh on each call, so there is
 * no copy in memory to keep in step. Most changes go through Store, which writes and saves
 * together. The tasks form a queue that ends, while engine parts, refill tasks, tyre presets and
 * the caller's own counters go round in cycles. Stored values are checked against their tables
 * before they serve as an index.
 */
#include "game/shell/progress/game_settings.h"

#include <algorithm>
#include <array>

#include "platform/storage/prefs.h"
#include "platform/storage/text.h"

std::span<const Daxo::EnumName> EnumNames(firstGame) {
  using enum firstGame;
  static constexpr Daxo::EnumName kNames[] = {
      {firstRefill, "firstRefill"},
      {firstTireService, "firstTireService"},
      {firstCarWash, "firstCarWash"},
      {firstPainting, "firstPainting"},
      {firstWorkshop, "firstWorkshop"},
      {firstTuning, "firstTuning"},
      {firstCogwheelGame, "firstCogwheelGame"},
      {firstPipingGame, "firstPipingGame"},
      {firstBrokenMotorGame, "firstBrokenMotorGame"},
      {firstOpenHangarScene, "firstOpenHangarScene"},
      {firstEntry, "firstEntry"},
  };
  return kNames;
}

namespace GameSettings {
namespace {

using enum Daxo::Scenes;
using Daxo::Utils::NameOf;

constexpr std::string_view kMoneyKey = "GameMoney";
constexpr std::string_view kHangarsKey = "ListHangars";
constexpr std::string_view kTaskKey = "CurrentTask";
constexpr std::string_view kRateKey = "RateModule";
constexpr std::string_view kDetailKey = "BrokenEngineDetail";
constexpr std::string_view kTireTaskKey = "CurrentTaskTireService";
constexpr std::string_view kRefillKey = "RefillTask";

// Lies outside what IsTask accepts, so GetCurrentTask answers with none.
constexpr int kQueueFinished = -1;
constexpr int kTirePresets = 3;
constexpr int kStartingMoney = 120;

// The stored task is an index into this list, so reordering it changes what a saved number means.
constexpr std::array tasks{Refill,      TireService, CarWash,  Tuning,      Painting, TireService,
                           Tuning,      Workshop,    Painting, TireService, Workshop, Refill,
                           TireService, CarWash,     Painting, Workshop,    Refill,   Workshop};
constexpr std::string_view details[] = {"motor", "battery", "filter1", "filter2", "water1", "water2"};
constexpr std::string_view kRefillTasks[] = {"checkBox", "terminal"};
constexpr NamedColor color_dict[] = {
    {"red", Color::FromBytes(255, 0, 0)},      {"yellow", Color::FromBytes(255, 244, 51)},
    {"green", Color::FromBytes(115, 248, 52)}, {"orange", Color::FromBytes(255, 95, 7)},
    {"purple", Color::FromBytes(85, 9, 170)},  {"grey", Color::FromBytes(89, 89, 89)},
    {"blue", Color::FromBytes(9, 0, 221)},     {"pink", Color::FromBytes(255, 109, 203)},
    {"azure", Color::FromBytes(55, 205, 255)},
};

void Store(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

void Store(std::string_view key, std::string_view value) {
  Prefs::SetText(key, value);
  Prefs::Save();
}

bool IsTask(int number) { return number >= 0 && number < std::ssize(tasks); }

// A stored name that is not of the cycle starts it afresh: no game could be finished with it.
std::string TakeFromCycle(std::string_view key, std::span<const std::string_view> cycle) {
  auto entry = std::ranges::find(cycle, Prefs::GetText(key));
  if (entry == cycle.end()) entry = cycle.begin();
  // Stores the successor and returns the present entry: "battery" is returned and "filter1"
  // stored; "water2" is returned and "motor" stored.
  Store(key, entry + 1 == cycle.end() ? cycle.front() : entry[1]);
  return std::string(*entry);
}

}  // namespace

void NewGame() {
  using enum firstGame;
  SetGameMoney(kStartingMoney);
  Store(kHangarsKey, NameOf(Refill) + "," + NameOf(TireService));
  for (const firstGame flag : {firstRefill, firstCarWash, firstPainting, firstTireService, firstTuning, firstWorkshop,
                               firstCogwheelGame, firstPipingGame, firstBrokenMotorGame, firstOpenHangarScene}) {
    // Called for its side effect: a flag with no stored value becomes 1, while one already stored
    // keeps its value, so a finished tutorial stays finished.
    FirstGameState(flag);
  }
  FirstGameOver(firstEntry);
}

void SaveSettings() { Prefs::Save(); }

int GetGameMoney() { return Prefs::GetInt(kMoneyKey); }
void SetGameMoney(int quantity) { Store(kMoneyKey, quantity); }

// The comma is the separator GetListHangars splits on, so a name must not contain one. Names are
// added without a check for duplicates.
void SetNewHangar(std::string_view name) { Store(kHangarsKey, Prefs::GetText(kHangarsKey) + "," + std::string(name)); }
std::vector<std::string> GetListHangars() { return Strings::Split(Prefs::GetText(kHangarsKey), ','); }

bool FirstGameState(firstGame flag) {
  // A tutorial never recorded is stored as still to be shown, so the first question about it is
  // answered with true.
  if (!Prefs::Has(NameOf(flag))) FirstGame(flag);
  return Prefs::GetInt(NameOf(flag)) != 0;
}

void FirstGame(firstGame flag) { Store(NameOf(flag), 1); }
void FirstGameOver(firstGame flag) { Store(NameOf(flag), 0); }

std::optional<Daxo::Scenes> GetCurrentTask() {
  // With nothing stored, TaskIsComplete writes 0, and the queue begins at Refill.
  if (!Prefs::Has(kTaskKey)) TaskIsComplete();
  const int number = Prefs::GetInt(kTaskKey);
  if (!IsTask(number)) return std::nullopt;
  return tasks[number];
}

void TaskIsComplete(std::optional<int> taskNumber) {
  // Jumping to a given task leaves the rate state alone. A number outside the list is treated as
  // if none had been given.
  if (taskNumber && IsTask(*taskNumber)) return Store(kTaskKey, *taskNumber);

  const int done = Prefs::GetInt(kTaskKey);
  // After index 17, the last, comes -1; a finished queue also stays at -1.
  const int next = IsTask(done) && IsTask(done + 1) ? done + 1 : kQueueFinished;
  // Not saved by this line: the Store within SetRateModuleState saves both values.
  Prefs::SetInt(kTaskKey, Prefs::Has(kTaskKey) ? next : 0);
  // On after the tasks at index 2 and 6, the third and seventh of the queue, and off again after
  // the next one.
  SetRateModuleState(done == 2 || done == 6);
}

bool GetRateModuleState() { return Prefs::GetInt(kRateKey) == 1; }
void SetRateModuleState(bool state) { Store(kRateKey, state ? 1 : 0); }

std::string GetBrokenEngineDetail() { return TakeFromCycle(kDetailKey, details); }

std::string TaskForRefill() {
  std::string stored = Prefs::GetText(kRefillKey);
  // A stored name outside the list is returned as it is and stays stored, unlike an engine part,
  // where the cycle would start afresh.
  const bool foreign = Prefs::Has(kRefillKey) && std::ranges::find(kRefillTasks, stored) == std::end(kRefillTasks);
  return foreign ? stored : TakeFromCycle(kRefillKey, kRefillTasks);
}

void SetBrokenEngineDetail(std::string_view name) {
  // The name stored is the one the next GetBrokenEngineDetail returns.
  if (std::ranges::find(details, name) != std::end(details)) Store(kDetailKey, name);
}

int GetNewTaskTireService() {
  const int stored = Prefs::GetInt(kTireTaskKey);
  const int preset = stored >= 0 && stored < kTirePresets ? stored : 0;
  // Runs to 3 after the last preset, which the next call reads as 0: the presets go 0, 1, 2, 0.
  Store(kTireTaskKey, preset + 1);
  return preset;
}

int GetVariableInQueue(std::string_view key, int range) {
  const int value = Prefs::GetInt(key);
  // With a range of 3 the values go 0, 1, 2, 0. The sum is taken as long long so that the largest
  // int does not overflow, and a negative range counts like its positive.
  Store(key, value + 1LL < std::llabs(range) ? value + 1 : 0);
  return value;
}

std::span<const NamedColor> GetColorDict() { return color_dict; }

}  // namespace GameSettings
