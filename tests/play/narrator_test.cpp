#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

#include "game/shell/narrator.h"
#include "game/shell/progress/game_settings.h"
#include "platform/core/random.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"
#include "play/play_test.h"
#include "play/players/narrator_ear.h"
#include "play/players/tire_service_player.h"
#include "play/players/workshop_player.h"

namespace {

using NarratorEar::Line;

// Two lines may sound together only while the older one fades, as the frames fall.
constexpr double kLongestTogether = Narrator::kFadeSeconds + 2 * Harness::kFrameSeconds;

enum class Child { kQuick, kPatient };

constexpr std::array<std::string_view, 6> kParts = {"motor", "battery", "filter1", "filter2", "water1", "water2"};

struct Play {
  const char* part;  // Of the workshop's engine, or else
  int preset;        // of the tire service.
  Child child;
  int seed;
};

std::string NameOf(const Play& play) {
  return fmt::format("{}{}_{}_{}", play.part ? play.part : "tires", play.part ? "" : std::to_string(play.preset),
                     play.child == Child::kQuick ? "quick" : "patient", play.seed);
}

std::string TestNameOf(const testing::TestParamInfo<Play>& info) { return NameOf(info.param); }
void PrintTo(const Play& play, std::ostream* out) { *out << NameOf(play); }

// Plays a car service from the menu, with a fresh home each time: a quick child acts 0.1 to 0.6 s after a thing can be
// used, a patient one waits for the narrator to end first. Either sometimes picks a wrong part in the workshop.
class NarratorTest : public PlayTest, public testing::WithParamInterface<Play> {
 protected:
  void SetUp() override {
    Launch();
    // Each part and preset has seeds of its own.
    const Play& play = GetParam();
    const auto part =
        play.part ? std::ranges::find(kParts, play.part) - kParts.begin() : std::ssize(kParts) + play.preset;
    Random::Seed(play.seed * 16 + part);
    chance_.seed(play.seed * 16 + part);
  }

  std::vector<Line> Visit() {
    const Play& play = GetParam();
    if (play.part) GameSettings::SetBrokenEngineDetail(play.part);
    Prefs::SetInt("CurrentTaskTireService", play.preset);
    Ponder();
    Tap(play.part ? "PlayWorkshop" : "PlayTireService");
    play.part ? PlayWorkshop() : PlayTireService();
    AwaitScreen(Screen::Garage);
    Await("the narrator's silence", [&] { return !NarratorEar::IsSpeaking(journal); });
    return NarratorEar::LinesIn(journal.Take(), Clock::ExactRealNow());
  }

  // The moments at which a wrong part was touched.
  std::vector<double> wrongPicks;

 private:
  // A line that starts with what she waits for makes the patient child wait again.
  void Ponder() {
    do {
      if (GetParam().child == Child::kPatient) {
        Await("the narrator's silence", [&] { return !NarratorEar::IsSpeaking(journal); });
      }
      Wait(std::uniform_real_distribution(0.1, 0.6)(chance_));
    } while (GetParam().child == Child::kPatient && NarratorEar::IsSpeaking(journal));
  }

  void PlayWorkshop() {
    AwaitScreen(Screen::WorkshopScene);
    for (int turns = 0; GameManager::Instance->gSceneName == Screen::WorkshopScene; ++turns) {
      ASSERT_LT(turns, 200) << "the visit does not end";
      Ponder();
      if (!(chance_() % 2 == 0 && PickWrongPart())) MakeWorkshopMove(*this);
    }
  }

  bool PickWrongPart() {
    const auto& engine = *WorkshopFlow().brokenMotorManager;
    const bool binned = std::ranges::any_of(engine.details, [](const auto& part) { return part->Hide(); });
    for (const auto& button : engine.buttons) {
      const Node& node = button->GetNode();
      const bool broken = std::ranges::any_of(
          engine.details, [&](const auto& part) { return part->Broken() && part->DetailName() == button->DetailID; });
      if (!binned || broken || !node.IsActive() || !Rect{{}, Display::Size()}.Contains(PixelOf(node))) continue;
      wrongPicks.push_back(Clock::ExactRealNow());
      Tap(PixelOf(node));
      return true;
    }
    return false;
  }

  void PlayTireService() {
    AwaitScreen(Screen::TireServiceScene);
    TireServicePlayer child(*this, Get("TireServiceScene"));
    child.ponder = [this] { Ponder(); };
    child.Finish();
  }

  std::mt19937 chance_;
};

std::vector<Play> Plays(Child child, int seeds) {
  std::vector<Play> plays;
  for (int seed = 1; seed <= seeds; ++seed) {
    for (const std::string_view part : kParts) plays.push_back({part.data(), 0, child, seed});
    for (const int preset : {0, 1, 2}) plays.push_back({nullptr, preset, child, seed});
  }
  return plays;
}

// Either a mistake line starts with the touch, or the same one, picked again, goes on uncut.
bool NamedAtOnce(const std::vector<Line>& lines, double picked) {
  return std::ranges::any_of(lines, [&](const Line& line) {
    const bool starts = line.start >= picked && line.start - picked <= 1.5 * Harness::kFrameSeconds;
    const bool goesOn = line.start < picked && line.end > picked + kLongestTogether;
    return line.name.starts_with("mistake_") && (starts || goesOn);
  });
}

using QuickNarratorTest = NarratorTest;
using PatientNarratorTest = NarratorTest;

// A line that starts cuts the one still speaking with a short fade, and a wrong part is named as it is touched.
TEST_P(QuickNarratorTest, SpeaksOneLineAtATime) {
  const std::vector<Line> lines = Visit();
  for (const auto& [under, over, seconds] : NarratorEar::OverlapsIn(lines)) {
    EXPECT_LE(seconds, kLongestTogether) << over << " over " << under;
  }
  for (const double picked : wrongPicks) EXPECT_TRUE(NamedAtOnce(lines, picked)) << "picked at " << picked << " s";
}

// With nothing in the way, every line is heard to its end.
TEST_P(PatientNarratorTest, HearsEveryLineWhole) {
  const std::vector<Line> lines = Visit();
  EXPECT_GT(lines.size(), 3u);
  for (const Line& line : lines) EXPECT_TRUE(line.IsWhole()) << line.name << " lasted " << line.Seconds() << " s";
}

INSTANTIATE_TEST_SUITE_P(Seeded, QuickNarratorTest, testing::ValuesIn(Plays(Child::kQuick, 2)), TestNameOf);
INSTANTIATE_TEST_SUITE_P(Seeded, PatientNarratorTest, testing::ValuesIn(Plays(Child::kPatient, 1)), TestNameOf);

}  // namespace
