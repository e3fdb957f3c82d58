#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/launch.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/screens/game_manager.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "promo/house_ads/cache/target_ad_manager.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;
namespace TargetAd = Daxo::ADS::TargetAd;

bool ReachesTheMenu(Harness& game) {
  LaunchGame();
  const auto& shell = GameManager::Instance;
  return game.WaitUntil([&] { return shell && shell->gSceneName == GameManager::Scenes::Menu && !shell->gLoading; });
}

void SaveProgress(int coins) {
  Prefs::SetInt("VisitCount", coins);
  GameSettings::SetGameMoney(coins);
}

// Tells the parent through the pipe once it has saved.
[[noreturn]] void SaveForEver(const std::string& home, int pipe) {
  const Harness game({.home = home});
  SaveProgress(1);
  close(pipe);
  for (int coins = 2;; ++coins) SaveProgress(coins);
}

TEST(Profile, IsWhollyOldOrWhollyNewAfterAKillInMidSave) {
  const TemporaryFolder home;
  RandomSource chance;
  for (int kills = 0; kills < 15; ++kills) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The saver's scratch folder dies with the home, since nobody else will remove it.
      setenv("TMPDIR", home.Path().c_str(), 1);
      SaveForEver(home.Path(), started[1]);
    }
    close(started[1]);
    char nothing = 0;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Int(0, 20'000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    Harness game({.home = home.Path()});
    EXPECT_GT(GameSettings::GetGameMoney(), 0);
    EXPECT_EQ(GameSettings::GetGameMoney(), Prefs::GetInt("VisitCount"));
    EXPECT_TRUE(ReachesTheMenu(game));
    EXPECT_THAT(game.journal.Errors(), testing::IsEmpty());
  }
}

TEST(Profile, OnAFullDiskTheGameStartsAndKeepsTheOldProgress) {
  Harness game;
  SaveProgress(7);
  game.Relaunch();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool started = ReachesTheMenu(game);
  SaveProgress(8);
  game.Relaunch();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_TRUE(started);
  EXPECT_GT(game.journal.Count("error"), 0);
  EXPECT_EQ(GameSettings::GetGameMoney(), 7);
}

TEST(Profile, TheGameStartsWhereNothingCanBeStored) {
  // Permissions would not stop a test that runs as root; a file in the folder's place does.
  const TemporaryFolder folder;
  Files::Write(folder.Path() + "/home", "");
  Harness game({.home = folder.Path() + "/home"});
  EXPECT_TRUE(ReachesTheMenu(game));
  SaveProgress(3);
  EXPECT_EQ(GameSettings::GetGameMoney(), 3);
  EXPECT_EQ(game.journal.Count("error", "Exception: "), 0);
}

// What a stray program or a careless hand may leave in the data folder.
struct Stray {
  const char* what;
  void (*place)(const std::string& data);
};

const Stray kStrays[]{
    {"a pipe at the staged name", [](const std::string& data) { mkfifo((data + "/prefs.json.part0").c_str(), 0666); }},
    {"a broken link at the staged name",
     [](const std::string& data) { symlink("nowhere", (data + "/prefs.json.part0").c_str()); }},
    {"a link to another file at the staged name",
     [](const std::string& data) {
       Files::Write(data + "/elsewhere", "keep");
       symlink("elsewhere", (data + "/prefs.json.part0").c_str());
     }},
    {"a folder at the staged name", [](const std::string& data) { Files::CreateFolder(data + "/prefs.json.part0"); }},
    // Permissions do not stop root, for whom the folder above stands in.
    {"a file that may not be written at the staged name",
     [](const std::string& data) {
       Files::Write(data + "/prefs.json.part0", "");
       chmod((data + "/prefs.json.part0").c_str(), 0444);
     }},
    {"a folder in the store's place",
     [](const std::string& data) { Files::Write(data + "/prefs.json/inside", "keep"); }},
};

// Gives the exit status of a launch that saves once it is on the menu, 1 when it is not or the save says so, or the
// signal that ended it.
int LaunchAndSave(const std::string& home, const std::function<bool(Harness&)>& save) {
  const pid_t child = fork();
  if (child == 0) {
    // A launch that hangs is ended, and so fails.
    alarm(60);
    Harness game({.home = home});
    const bool started = ReachesTheMenu(game);
    _exit(started && save(game) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A save with nothing more to check.
std::function<bool(Harness&)> SavingProgress(int coins) {
  return [coins](Harness&) {
    SaveProgress(coins);
    return true;
  };
}

TEST(Profile, AStrayThingInTheDataFolderNeitherHangsTheGameNorStopsItSaving) {
  for (const Stray& stray : kStrays) {
    SCOPED_TRACE(stray.what);
    const TemporaryFolder home;
    const std::string data = home.Path() + "/data";
    Files::CreateFolder(data);
    stray.place(data);
    for (const int coins : {5, 6}) EXPECT_EQ(LaunchAndSave(home.Path(), SavingProgress(coins)), 0);

    const Harness game({.home = home.Path()});
    EXPECT_EQ(GameSettings::GetGameMoney(), 6);
    EXPECT_EQ(Files::TryRead(data + "/elsewhere").value_or("keep"), "keep");
    EXPECT_EQ(Files::TryRead(data + "/prefs.json.unreadable/inside").value_or("keep"), "keep");
  }
}

// What may stand where the data or the cache folder belongs. Only a link to a folder is kept, and followed.
struct InAFoldersPlace {
  const char* what;
  void (*place)(const std::string& folder);
  bool kept;
};

const InAFoldersPlace kInAFoldersPlace[]{
    {"a file", [](const std::string& folder) { Files::Write(folder, "keep"); }, false},
    {"a pipe", [](const std::string& folder) { mkfifo(folder.c_str(), 0666); }, false},
    {"a broken link", [](const std::string& folder) { symlink("nowhere", folder.c_str()); }, false},
    {"a link to a file",
     [](const std::string& folder) {
       Files::Write(folder + ".file", "keep");
       symlink(fs::path(folder + ".file").filename().c_str(), folder.c_str());
     },
     false},
    {"a link to a folder elsewhere",
     [](const std::string& folder) {
       Files::CreateFolder(folder + ".elsewhere");
       symlink(fs::path(folder + ".elsewhere").filename().c_str(), folder.c_str());
     },
     true},
};

// Progress goes to the data folder, the house ads' record to the cache folder.
bool SaveToBothFolders(Harness& game, bool setAside) {
  SaveProgress(5);
  TargetAd::TargetAdManager::PrepareCache("fish", "", TargetAd::AdContent::Banner);
  TargetAd::TargetAdManager::contentData().SaveOnDisk();
  const int setAsideLines = game.journal.Count("error", " was not a folder and was set aside as ");
  return setAsideLines == game.journal.Count("error") && setAsideLines == (setAside ? 1 : 0);
}

TEST(Profile, SomethingOtherThanAFolderInTheDataOrCacheFoldersPlaceStopsNoSave) {
  for (const char* level : {"data", "cache"}) {
    for (const InAFoldersPlace& thing : kInAFoldersPlace) {
      SCOPED_TRACE(std::string(thing.what) + " at " + level);
      const TemporaryFolder home;
      const std::string folder = home.Path() + "/" + level;
      thing.place(folder);
      const fs::file_type placed = fs::symlink_status(folder).type();
      EXPECT_EQ(LaunchAndSave(home.Path(), [&](Harness& game) { return SaveToBothFolders(game, !thing.kept); }), 0);

      const Harness game({.home = home.Path()});
      EXPECT_EQ(GameSettings::GetGameMoney(), 5);
      EXPECT_TRUE(TargetAd::TargetAdManager::contentData().ContainsApp("fish", ""));
      EXPECT_EQ(fs::symlink_status(thing.kept ? folder : folder + ".unreadable").type(), placed);
      EXPECT_EQ(Files::TryRead(folder + ".unreadable").value_or("keep"), "keep");
      EXPECT_EQ(fs::exists(folder + ".elsewhere") && !fs::is_empty(folder + ".elsewhere"), thing.kept);
    }
  }
}

}  // namespace
