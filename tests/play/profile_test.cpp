#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/launch.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/screens/game_manager.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "support/harness.h"

namespace {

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

// Gives the exit status of a launch that saves progress, or the signal that ended it.
int LaunchAndSave(const std::string& home, int coins) {
  const pid_t child = fork();
  if (child == 0) {
    // A launch that hangs is ended, and so fails.
    alarm(60);
    Harness game({.home = home});
    const bool started = ReachesTheMenu(game);
    SaveProgress(coins);
    _exit(started ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(Profile, AStrayThingInTheDataFolderNeitherHangsTheGameNorStopsItSaving) {
  for (const Stray& stray : kStrays) {
    SCOPED_TRACE(stray.what);
    const TemporaryFolder home;
    const std::string data = home.Path() + "/data";
    Files::CreateFolder(data);
    stray.place(data);
    for (const int coins : {5, 6}) EXPECT_EQ(LaunchAndSave(home.Path(), coins), 0);

    const Harness game({.home = home.Path()});
    EXPECT_EQ(GameSettings::GetGameMoney(), 6);
    EXPECT_EQ(Files::TryRead(data + "/elsewhere").value_or("keep"), "keep");
    EXPECT_EQ(Files::TryRead(data + "/prefs.json.unreadable/inside").value_or("keep"), "keep");
  }
}

}  // namespace
