#include <filesystem>

#include "app/launch.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "play/online_game_test.h"
#include "play/players/random_child.h"
#include "support/long_run.h"
#include "support/mutator.h"

namespace {

// What a longer life of the game would have stored besides.
constexpr char kLaterPreferences[] = R"({
  "BrokenEngineDetail": "battery", "CurrentTask": 2, "CurrentTaskTireService": 1, "GameMoney": 120, "RateModule": 1,
  "firstWorkshop": 0, "firstCarWash": 0, "firstTireService": 0, "firstCogwheelGame": 1, "firstPipingGame": 1,
  "RateMeModule:closed": 1, "RateMeModule:negative": 1, "RateMeModule:positive": 0, "need_ask": 1,
  "DaxoMainVolume": 0.5, "daxogroupvolumeMUSIC": 0.5, "daxogroupvolumeVOICE": 0.5, "daxogroupmutedFX": 0,
  "vibroEnabled": 1, "QualitySettingsLevel": 1, "typesadsavailable": 15})";

// A reader may complain of what it was given. These are the last resorts, which catch what no reader expected, and a
// game that has lost its pictures.
constexpr char kFaults[] =
    "^(Exception|NextFramecall|CoroutineHandler|SafeEvent|SceneResourcesLoader)|There is no picture|(Rig|Animator) .* "
    "has no";

// A long run, best under the sanitizers:  DAMAGE_SEED=100 DAMAGE_ROUNDS=500 build/play_tests --gtest_filter='Damaged*'
class DamagedInput : public OnlineGameTest {
 protected:
  // The chest comes first, and any child must get past it.
  void LaunchFromNotification(int seed) {
    publisher.DeployTo(*this);
    SetDevice("launch_intent", "NotificationPushAds");
    LaunchGame();
    RandomChild child(*this, seed);
    for (int seconds = 0; !GameManager::Instance; ++seconds) {
      if (seconds == 300) throw std::runtime_error("Stuck in the chest");
      Daxo::WarningPanel::Hide();
      child.PlayFor(1);
    }
    SetDevice("launch_intent", "");
    SettleOnMenu();
    ReturnToMenu();
  }

  void StartEachGame() {
    for (const auto& [door, screen] : {std::pair{"Play", Screen::Garage},
                                       {"PlayCarWash", Screen::CarWash},
                                       {"PlayTireService", Screen::TireServiceScene},
                                       {"PlayWorkshop", Screen::WorkshopScene}}) {
      Tap(door);
      AwaitScreen(screen);
      ReturnToMenu();
    }
  }

  // Plays with sound replies, to learn which files the game keeps.
  void RecordProfile() {
    publisher.Serve(Publisher::Ads::House);
    LaunchOnline();
    StartEachGame();
    Relaunch();
    LaunchFromNotification(0);
    Relaunch();
    for (const std::string& folder : {Folders::Data(), Folders::Cache()}) {
      for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) profile[file.path()] = Files::Read(file.path());
      }
    }
    Json preferences = Json::Parse(profile.at(PreferencesPath()));
    for (const auto& [key, value] : Json::Parse(kLaterPreferences).Members()) preferences.Set(key, value);
    profile[PreferencesPath()] = preferences.Write();
  }

  void Damage(Mutator& mutator) {
    const auto sometimes = [&](const std::string& bytes) {
      return mutator.Chance(0.5f) ? mutator.Mutate(bytes) : bytes;
    };
    publisher.Serve(mutator.Chance(0.3f) ? Publisher::Ads::FakeNetwork : Publisher::Ads::House, sometimes);
    for (const std::string& folder : {Folders::Data(), Folders::Cache()}) Files::DeleteFolder(folder);
    for (const auto& [path, bytes] : profile) {
      // Without its stored copy, the game asks the server.
      if (path != PreferencesPath() && mutator.Chance(0.3f)) continue;
      const bool manyValues = path == PreferencesPath() && mutator.Chance(0.8f);
      Files::Write(path, manyValues ? mutator.MutateValues(Json::Parse(bytes), 0.3f).Write()
                                    : publisher.AroundAddress(bytes, sometimes));
    }
  }

  void PlayRound(int seed) {
    Mutator mutator(seed);
    Damage(mutator);
    Random::Seed(seed);
    const double days = mutator.Chance(0.5f) ? 3 : 0;
    PassDays(days);
    mutator.Chance(0.4f) ? LaunchFromNotification(seed) : LaunchOnline();
    StartEachGame();
    Finish(kGames[seed % std::size(kGames)]);
    Relaunch();
    PassDays(-days);
  }

  static std::string PreferencesPath() { return Folders::Data() + "/prefs.json"; }

  std::map<std::string, std::string> profile;
};

TEST_F(DamagedInput, NoReplyOrStoredFileKeepsAChildFromPlaying) {
  // Only a debug build tells of an event's handler that threw.
  SetDevice("debug_build", true);
  RecordProfile();
  ExpectNoErrors();
  EXPECT_THAT(publisher.NeverAsked(), testing::IsEmpty());

  const int first = RunSetting("DAMAGE_SEED", 0);
  for (int seed = first; seed < first + RunSetting("DAMAGE_ROUNDS", 12) && !HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("DAMAGE_SEED={}", seed));
    // A sanitizer ends the process without the trace.
    fmt::print(stderr, "{} ", seed);
    EXPECT_NO_THROW(PlayRound(seed));
    for (const std::string& error : journal.Errors()) EXPECT_THAT(error, testing::Not(testing::ContainsRegex(kFaults)));
    journal.Take();
  }
}

}  // namespace
