/*
 * Checks that settings, files and resources come through relaunches, killed processes, a full disk
 * and bad names. The tests of Prefs and Resources run inside a Harness, whose Relaunch starts the
 * app again over the same data folder and whose journal collects what was logged. Where a process
 * has to die, the test forks, lets the child write and die, and then looks at the disk from the
 * parent. The tests of Files need no app and work in a TemporaryFolder.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/scene/app.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "platform/storage/staged_file.h"
#include "support/harness.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Prefs, KeepTheirValuesAndTypesAcrossLaunches) {
  Harness app;
  Prefs::SetInt("coins", -3);
  // A whole number on purpose: it must come back as a float, so that asking for it as an int gives
  // the fallback 7.
  Prefs::SetFloat("volume", 1);
  Prefs::SetText("name", "Зорбу\n");
  Prefs::SetInt("gone", 1);
  Prefs::Save();
  // Removed after the explicit Save, so the removal has to reach the disk by itself before the
  // next launch reads it.
  Prefs::Remove("gone");
  app.Relaunch();

  EXPECT_EQ(Prefs::GetInt("coins"), -3);
  EXPECT_EQ(Prefs::GetFloat("volume"), 1);
  EXPECT_EQ(Prefs::GetText("name"), "Зорбу\n");
  EXPECT_FALSE(Prefs::Has("gone"));
  EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
  EXPECT_EQ(Prefs::GetText("coins", "none"), "none");
}

TEST(Prefs, AnUnreadableStoreIsSetAsideAndReported) {
  Harness app;
  // The first text is JSON cut short, the second is valid JSON but not an object. Both count as
  // unreadable, and the second gets a numbered name so that it does not replace the first.
  for (const char* broken : {"{\"coins\": 1", "[]"}) {
    app.Relaunch();
    // Written between the relaunch and the first use of Prefs, so that the Has below is what meets
    // the broken text.
    Files::Write(Folders::Data() + "/prefs.json", broken);
    EXPECT_FALSE(Prefs::Has("coins"));
    Prefs::SetInt("coins", 2);
  }
  app.Relaunch();
  EXPECT_EQ(Prefs::GetInt("coins"), 2);
  EXPECT_EQ(app.journal.Count("error", "set aside"), 2);
  EXPECT_EQ(Files::Read(Folders::Data() + "/prefs.json.unreadable"), "{\"coins\": 1");
  EXPECT_EQ(Files::Read(Folders::Data() + "/prefs.json.unreadable2"), "[]");
}

TEST(Prefs, AFailedSaveIsLoggedAndTriedAgain) {
  Harness app;
  // The folder that holds the data folder is the user's, and a file in its place is left there.
  const std::string home = std::filesystem::path(Folders::Data()).parent_path();
  Files::DeleteFolder(home);
  Files::Write(home, "a file where the folder should be");
  Prefs::SetInt("coins", 4);
  Prefs::Save();
  EXPECT_THAT(app.journal.Errors(), ElementsAre(HasSubstr("not saved")));

  // The value is still held in memory. With the obstacle gone, the relaunch has to save it without
  // another SetInt.
  Files::Delete(home);
  app.Relaunch();
  EXPECT_EQ(Prefs::GetInt("coins"), 4);
}

TEST(Prefs, AreOnTheDiskOnceTheAppIsPausedOrLosesTheFocusThoughItIsKilledThen) {
  struct Case {
    const char* key;
    void (*leave)();
    bool kept;
  };
  const Case cases[]{
      {"paused", [] { App::SetPaused(true); }, true},
      {"unfocused", [] { App::SetFocused(false); }, true},
      {"running", [] {}, false},
  };
  Harness app;
  for (const Case& with : cases) {
    const pid_t child = fork();
    if (child == 0) {
      Prefs::SetInt(with.key, 1);
      with.leave();
      // SIGKILL cannot be caught, so no quit code or destructor gets to save anything. Only what
      // leave() put on the disk counts, and "running" shows that SetInt alone does not write.
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, SIGKILL);
    app.Relaunch();
    EXPECT_EQ(Prefs::Has(with.key), with.kept) << with.key;
  }
}

TEST(Files, AWriterThatDiesOrRunsOutOfSpaceLeavesTheOldContent) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/store";
  Files::Write(path, "old");
  // Passing the size limit kills the process, or with the signal ignored fails the write.
  for (const bool dies : {false, true}) {
    // Each limit is below the 10,000 bytes to be written, so the write fails before its first
    // byte, early, halfway or one byte short.
    for (const rlim_t limit : {0, 1, 5000, 9999}) {
      const pid_t child = fork();
      if (child == 0) {
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        // The handler turns SIGXFSZ into SIGKILL because its default action may dump core, which
        // would set another bit in the status. The plus makes the lambda a function pointer, the
        // type that SIG_IGN has too.
        signal(SIGXFSZ, dies ? +[](int) { raise(SIGKILL); } : SIG_IGN);
        try {
          Files::Write(path, std::string(10'000, 'n'));
        } catch (const FileError&) {
          // Zero means that the error was thrown, and 1 below that the write wrongly went through.
          // _exit leaves at once, without the exit handlers and unflushed output inherited from
          // the parent.
          _exit(0);
        }
        _exit(1);
      }
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_EQ(status, dies ? SIGKILL : 0);
      EXPECT_EQ(Files::Read(path), "old");
    }
  }
  Files::Write(path, "new");
  EXPECT_EQ(Files::Read(path), "new");
  EXPECT_THAT(Files::List(folder.Path()), ElementsAre("store"));
}

// The staged content becomes visible as a whole at Commit, and the last to finish wins. "slow one"
// is shorter than "quick writer", so a leftover tail would show.
TEST(Files, TwoWritersOfOneFileDoNotMix) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/icon";
  StagedFile slow(path);
  slow.Append("slow ");
  Files::Write(path, "quick writer");
  slow.Append("one");
  EXPECT_EQ(Files::Read(path), "quick writer");
  slow.Commit();
  EXPECT_EQ(Files::Read(path), "slow one");
}

TEST(Resources, AreOverriddenByNameAndNeverLeaveTheirFolder) {
  Harness app;
  EXPECT_THAT(Resources::Text("Deployment").value(), HasSubstr("app_id"));
  app.SetResource("Deployment.json", "mine");
  app.SetResource("samples/b.json", "");
  app.SetResource("samples/a/c.json", "");
  app.SetResource("samples/d.txt", "");
  EXPECT_EQ(Resources::Text("Deployment"), "mine");
  EXPECT_THAT(Resources::List("samples", ".json"), ElementsAre("a/c", "b"));

  EXPECT_FALSE(Resources::Find("../resources/Device.json"));
  // The explicit length of 16 keeps the zero byte: 11 characters, the zero and ".ogg". A C
  // function would stop at the zero and find Device.json, which exists.
  EXPECT_FALSE(Resources::Find(std::string("Device.json\0.ogg", 16)));
  EXPECT_THAT(Resources::List("samples/..", ".json"), IsEmpty());
}
