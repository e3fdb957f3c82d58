#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/text.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;

namespace {

// Runs the real program, which is built beside this one.
class DriveTest : public testing::Test {
 protected:
  // Gives the exit status, and leaves the lines that came back in `answers`.
  int Drive(const std::vector<std::string>& commands, const std::string& options = "--home home --size 640x360") {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
    Files::Write(InFolder("in"), Strings::Join(commands, "\n") + "\n");
    const std::string line = "cd '" + InFolder("") + "' && '" + program.string() + "' " + options + " <in >out";
    const int status = std::system(line.c_str());
    answers.clear();
    for (const std::string& answer : Strings::Split(Files::Read(InFolder("out")), '\n')) {
      if (!answer.empty()) answers.push_back(Json::Parse(answer));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string InFolder(const std::string& name) const { return folder.Path() + "/" + name; }

  TemporaryFolder folder;
  std::vector<Json> answers;
};

std::string PixelOfTouchable(const Json& answer, std::string_view pathEnd) {
  for (const Json& node : answer["nodes"].Items()) {
    if (node["touchable"].Bool() && node["path"].Text().ends_with(pathEnd)) {
      return std::to_string(node["x"].Int()) + " " + std::to_string(node["y"].Int());
    }
  }
  return "";
}

std::vector<std::string> TextsOf(const Json& answer, std::string_view kind) {
  std::vector<std::string> texts;
  for (const Json& entry : answer["journal"].Items()) {
    if (entry["kind"].Text() == kind) texts.push_back(entry["text"].Text());
  }
  return texts;
}

TEST_F(DriveTest, PlaysAtThePixelsItListsAndKeepsWhatWasStored) {
  ASSERT_EQ(Drive({"wait 3", "nodes", "journal", "journal", "pref DaxoMainVolume", "shot menu.png"}), 0);
  ASSERT_EQ(answers.size(), 6);
  EXPECT_NEAR(answers[0]["time"].Double(), 3, 0.02);
  EXPECT_EQ(answers[0]["scene"].Text(), "MainMenu");
  EXPECT_EQ(answers[0]["screen"].Text(), "Menu");
  EXPECT_THAT(TextsOf(answers[2], "sound"), testing::Contains("music_menu"));
  EXPECT_THAT(TextsOf(answers[2], "error"), ElementsAre());
  EXPECT_EQ(answers[3].Write(), R"({"journal":[]})");
  EXPECT_TRUE(answers[4]["value"].IsNull());
  EXPECT_THAT(Files::Read(InFolder("menu.png")), testing::StartsWith("\x89PNG"));

  const std::string mute = PixelOfTouchable(answers[1], "/SoundToggle");
  const std::string play = PixelOfTouchable(answers[1], "/Play");
  ASSERT_EQ(Drive({"wait 3", "down " + mute, "up", "down " + play, "move " + play, "up", "wait 2", "suspend", "resume",
                   "key escape", "wait 2"}),
            0);
  ASSERT_EQ(answers.size(), 11);
  EXPECT_FALSE(answers[4]["switching"].Bool(true));
  EXPECT_TRUE(answers[5]["switching"].Bool());
  EXPECT_EQ(answers[6]["screen"].Text(), "Garage");
  EXPECT_EQ(answers[7]["time_scale"].Int(-1), 0);
  EXPECT_EQ(answers[8]["time_scale"].Int(-1), 1);
  EXPECT_EQ(answers[10]["screen"].Text(), "Menu");

  ASSERT_EQ(Drive({"pref DaxoMainVolume"}), 0);
  EXPECT_EQ(answers.at(0)["value"].Float(-1), 0) << "the end of the input is a quit that saves";
}

TEST_F(DriveTest, ABadCommandGetsAnErrorAndRunsNoFrame) {
  const std::vector<std::string> commands{"state",    "",    "dance",     "wait", "wait -1", "wait nan", "down 5",
                                          "move a b", "key", "key space", "pref", "shot",    "state"};
  ASSERT_EQ(Drive(commands), 0);
  ASSERT_EQ(answers.size(), commands.size());
  for (std::size_t i = 1; i + 1 < commands.size(); ++i) EXPECT_TRUE(answers[i]["error"].IsText()) << commands[i];
  EXPECT_EQ(answers.back().Write(), answers.front().Write());
}

TEST_F(DriveTest, RefusesToStartWithBadOptions) {
  for (const char* options : {"", "--home", "--home home --size 0x5", "--home home --seed x", "--home home --fast 1"}) {
    EXPECT_EQ(Drive({"state"}, options), 2) << options;
    EXPECT_TRUE(answers.empty());
  }
}

}  // namespace
