/*
 * Runs the separately built drive program in a temporary folder, sends it commands as lines and
 * checks the JSON lines it answers. Drive lets it run to the end of its input through the shell,
 * while DriveAndKill talks to it over pipes and kills it with the input still open. Both use the
 * same home folder, so what one run stores is there for the next run of the same test. Pixels to
 * touch come from the "nodes" answer of an earlier run.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    Files::Write(InFolder("in"), Strings::Join(commands, "\n") + "\n");
    // The `cd` makes home, in, out and a shot's file land in the temporary folder. The options
    // stand unquoted so that the shell splits them into words, and an empty string passes none.
    const std::string line = "cd '" + InFolder("") + "' && '" + Program() + "' " + options + " <in >out";
    const int status = std::system(line.c_str());
    // Holds the latest run only, so take what you need from it, such as a pixel, before driving
    // again.
    answers.clear();
    for (const std::string& answer : Strings::Split(Files::Read(InFolder("out")), '\n')) {
      if (!answer.empty()) answers.push_back(Json::Parse(answer));
    }
    // Exit statuses run from 0 to 255, so -1 cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Ends the program as a phone ends an app in the background: once it has answered the commands, with its input
  // still open. Gives the signal that ended it.
  int DriveAndKill(const std::vector<std::string>& commands) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) return -1;
    // Worked out before the fork, to leave the child little to do before it becomes the other
    // program.
    const std::string program = Program();
    const pid_t child = fork();
    if (child == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      if (chdir(folder.Path().c_str()) == 0) execl(program.c_str(), "drive", "--home", "home", nullptr);
      // Reached only when chdir or execl failed. Unlike exit, _exit does not run the test
      // program's exit handlers or flush its buffers a second time.
      _exit(127);
    }
    close(input[0]);
    // While this copy of the writing end stayed open, read would never report the end, and
    // AwaitLines would hang if the child died early.
    close(output[1]);
    const std::string text = Strings::Join(commands, "\n") + "\n";
    if (write(input[1], text.data(), text.size()) == std::ssize(text)) AwaitLines(output[0], std::ssize(commands));
    // SIGKILL cannot be caught, so the program gets no chance to save: what a later run finds was
    // stored before this.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(input[1]);
    close(output[0]);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
  }

  // Reads until that many lines have come or the other end is closed.
  static void AwaitLines(int descriptor, std::ptrdiff_t count) {
    std::string lines;
    char chunk[4096];
    // Starting at 1 lets the first read happen; 0 is the end and -1 a failure, and both stop the
    // loop. A chunk may hold several lines or part of one, so newlines are counted over all the
    // text so far.
    for (ssize_t got = 1; got > 0 && std::ranges::count(lines, '\n') < count;) {
      got = read(descriptor, chunk, sizeof chunk);
      if (got > 0) lines.append(chunk, static_cast<std::size_t>(got));
    }
  }

  static std::string Program() {
    // The link names the running test program whatever the current folder is: /build/drive_test
    // becomes /build/drive.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive").string();
  }

  std::string InFolder(const std::string& name) const { return folder.Path() + "/" + name; }

  // GoogleTest builds a new fixture for each test, so stored data passes between runs but not
  // between tests.
  TemporaryFolder folder;
  std::vector<Json> answers;
};

// Gives "x y", ready to follow "down " or "move ", for the first match, or nothing without one.
// The slash in "/Play" ties the match to a whole node name.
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
  // Reading the journal empties it, so asking again with no frame between gives nothing.
  EXPECT_EQ(answers[3].Write(), R"({"journal":[]})");
  EXPECT_TRUE(answers[4]["value"].IsNull());
  EXPECT_THAT(Files::Read(InFolder("menu.png")), testing::StartsWith("\x89PNG"));

  const std::string mute = PixelOfTouchable(answers[1], "/SoundToggle");
  const std::string play = PixelOfTouchable(answers[1], "/Play");
  ASSERT_EQ(Drive({"wait 3", "down " + mute, "up", "down " + play, "move " + play, "up", "wait 2", "suspend", "resume",
                   "key escape", "wait 2"}),
            0);
  ASSERT_EQ(answers.size(), 11);
  // The fallbacks here and below are values that fail the check, so a missing field cannot pass
  // for the expected one. Answers 4 and 5 are the move and the last "up": the button acts on
  // release.
  EXPECT_FALSE(answers[4]["switching"].Bool(true));
  EXPECT_TRUE(answers[5]["switching"].Bool());
  EXPECT_EQ(answers[6]["screen"].Text(), "Garage");
  EXPECT_EQ(answers[7]["time_scale"].Int(-1), 0);
  EXPECT_EQ(answers[8]["time_scale"].Int(-1), 1);
  EXPECT_EQ(answers[10]["screen"].Text(), "Menu");

  ASSERT_EQ(Drive({"pref DaxoMainVolume"}), 0);
  EXPECT_EQ(answers.at(0)["value"].Float(-1), 0) << "the end of the input is a quit that saves";
}

TEST_F(DriveTest, AMuteOnTheMenuOutlivesAKillAFrameLaterOrInTheBackground) {
  // DriveAndKill passes no size, so the pixel must be looked up without one too.
  ASSERT_EQ(Drive({"wait 3", "nodes"}, "--home home"), 0);
  const std::string mute = PixelOfTouchable(answers.at(1), "/SoundToggle");
  for (const char* last : {"wait 0.02", "suspend"}) {
    // Without this the second round would find the mute that the first one stored.
    std::filesystem::remove_all(InFolder("home"));
    ASSERT_EQ(DriveAndKill({"wait 3", "down " + mute, "up", last}), SIGKILL);
    ASSERT_EQ(Drive({"pref DaxoMainVolume"}), 0);
    EXPECT_EQ(answers.at(0)["value"].Float(-1), 0) << last;
  }
}

TEST_F(DriveTest, ABadCommandGetsAnErrorAndRunsNoFrame) {
  // The same command stands first and last, with eleven bad ones between; even the empty line must
  // be answered.
  const std::vector<std::string> commands{"state",    "",    "dance",     "wait", "wait -1", "wait nan", "down 5",
                                          "move a b", "key", "key space", "pref", "shot",    "state"};
  ASSERT_EQ(Drive(commands), 0);
  ASSERT_EQ(answers.size(), commands.size());
  for (std::size_t i = 1; i + 1 < commands.size(); ++i) EXPECT_TRUE(answers[i]["error"].IsText()) << commands[i];
  EXPECT_EQ(answers.back().Write(), answers.front().Write());
}

TEST_F(DriveTest, RefusesToStartWithBadOptions) {
  // In turn: no home, a missing value, a zero width, a seed that is no number, and an option it
  // does not take.
  for (const char* options : {"", "--home", "--home home --size 0x5", "--home home --seed x", "--home home --fast 1"}) {
    EXPECT_EQ(Drive({"state"}, options), 2) << options;
    EXPECT_TRUE(answers.empty());
  }
}

}  // namespace
