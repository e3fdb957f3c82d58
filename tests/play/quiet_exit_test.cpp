#include <fmt/format.h>

#include <optional>

#include "game/shell/progress/game_settings.h"
#include "game/shell/progress/rate_me_counters.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"
#include "play/play_test.h"
#include "play/players/garage_players.h"
#include "play/players/tire_service_player.h"
#include "play/players/workshop_player.h"

namespace {

using testing::IsEmpty;
using Screen = GameManager::Scenes;
namespace RateMe = RateMePlugin::RateMeModule;

class QuietExitTest;
using ChildsMove = std::function<void()>;

// A screen, its first moment reached from the menu, what the child does there, and how she leaves it.
struct Exit {
  const char* name;
  std::function<void(QuietExitTest&)> enter;
  // Over how many seconds of the screen the sweep presses.
  double seconds = 10;
  // One move of a child who plays; without one she only watches.
  std::function<ChildsMove(QuietExitTest&)> player;
  // Between presses. Under the half second that the screen takes to darken, so that each sound falls into a press's.
  double step = 0.1;
  // Tapped after the back key, for a screen that the key does not leave.
  const char* button = nullptr;
};

void PrintTo(const Exit& exit, std::ostream* out) { *out << exit.name; }

// Presses the back key behind the child's back, so that it also falls into drags and holds; unless the screen has
// gone on by itself.
struct Leaver : Component {
  double at = 0;
  Screen screen = Screen::None;
  bool pressed = false;

  void OnFrame() override {
    if (at == 0 || Clock::RealNow() < at || GameManager::IsSwitching()) return;
    at = 0;
    pressed = GameManager::Instance->gSceneName == screen;
    if (pressed) Input::FeedKey(Key::Escape);
  }
};

class QuietExitTest : public PlayTest, public testing::WithParamInterface<Exit> {
 public:
  using PlayTest::AwaitScreen;
  using PlayTest::Open;

  void SetUp() override {
    Launch();
    leaver_ = Stage::ActiveScene().Child("Leaver").Add<Leaver>();
  }

  // What the screen left starts, but music, from the moment that the shell takes the switch until the next screen;
  // none when the child did not leave it.
  std::optional<std::vector<std::string>> LeftBehind(const Exit& exit, double seconds) {
    exit.enter(*this);
    ExpectNoErrors();
    journal.Take();
    const Screen screen = GameManager::Instance->gSceneName;
    const ChildsMove move = exit.player ? exit.player(*this) : [this] { Step(); };
    leaver_->screen = screen;
    leaver_->at = Clock::RealNow() + seconds;
    while (leaver_->at != 0) move();
    Step();
    // A screen that the key does not leave, such as the road during a crash, may not offer its button either.
    if (const Node* button = exit.button ? FindActive(exit.button) : nullptr; button && !GameManager::IsSwitching()) {
      Tap(PixelOf(*button));
    }
    // The child's move may go on after the press, and through the switch.
    const bool left = leaver_->pressed && journal.Count("debug", LeaveLayout(screen)) > 0;
    AwaitScreen(GameManager::Instance->gSceneName);
    if (!left) return std::nullopt;
    return Heard(screen);
  }

 private:
  static std::string LeaveLayout(Screen screen) {
    return fmt::format("### LeaveLayout {} ", Daxo::Utils::NameOf(screen));
  }

  // Also sees that the next screen has its say, music first.
  std::vector<std::string> Heard(Screen screen) {
    std::vector<std::string> heard;
    std::vector<std::string> next;
    enum { before, leaving, arrived } phase = before;
    for (const Journal::Entry& entry : journal.Take()) {
      if (entry.kind == "error") ADD_FAILURE() << entry.text;
      if (entry.kind == "debug" && phase == before && entry.text.starts_with(LeaveLayout(screen))) phase = leaving;
      if (entry.kind == "debug" && phase == leaving && entry.text.starts_with("### StartLayout")) phase = arrived;
      if (entry.kind != "sound") continue;
      if (phase == arrived) next.push_back(entry.text);
      if (phase == leaving && !entry.text.starts_with("music_")) heard.push_back(entry.text);
    }
    EXPECT_THAT(next, testing::Contains(testing::StartsWith("music_")));
    return heard;
  }

  Ref<Leaver> leaver_;
};

TEST_P(QuietExitTest, TheScreenLeftStartsNothingAfterThePress) {
  const Exit& exit = GetParam();
  std::vector<std::string> heard;
  int presses = 0;
  for (int press = 0; press * exit.step <= exit.seconds + 1e-6; ++press) {
    const double seconds = press * exit.step;
    const auto left = LeftBehind(exit, seconds);
    if (!left) continue;
    ++presses;
    if (!left->empty()) heard.push_back(fmt::format("{:.1f} s: {}", seconds, fmt::join(*left, " ")));
  }
  EXPECT_GT(presses, exit.seconds / exit.step / 2);
  EXPECT_THAT(heard, IsEmpty()) << heard.size() << " of " << presses << " presses";
}

std::function<void(QuietExitTest&)> Opening(Screen screen) {
  return [screen](QuietExitTest& game) { game.Open(screen); };
}

std::function<void(QuietExitTest&)> OpeningTireService(int preset) {
  return [preset](QuietExitTest& game) {
    Prefs::SetInt("CurrentTaskTireService", preset);
    game.Open(Screen::TireServiceScene);
  };
}

ChildsMove PlayingTireService(QuietExitTest& game) {
  return [child = std::make_shared<TireServicePlayer>(game, *Stage::Find("TireServiceScene"))] { child->Move(); };
}

std::function<void(QuietExitTest&)> OpeningWorkshop(const char* part) {
  return [part](QuietExitTest& game) {
    GameSettings::SetBrokenEngineDetail(part);
    game.Open(Screen::WorkshopScene);
  };
}

ChildsMove PlayingWorkshop(QuietExitTest& game) {
  return [&game] {
    MakeWorkshopMove(game);
    game.Wait(0.3);
  };
}

void OpenFire(QuietExitTest& game) {
  // Without the rate-me question on the way.
  RateMe::CountAnswer(RateMe::Answer::Positive);
  game.Open(Screen::Fire);
}

void OpenRateMe(QuietExitTest& game) {
  // Once on the way out of the fire, so that the question knows where to go on to; then straight in.
  if (!RateMe::IsValidEvaluation()) return game.Open(Screen::RateMeScene);
  game.Open(Screen::Fire);
  GameManager::Instance->LayoutTransition(Screen::Menu);
  game.AwaitScreen(Screen::RateMeScene);
}

INSTANTIATE_TEST_SUITE_P(
    EachScreen, QuietExitTest,
    testing::Values(Exit{.name = "Menu", .enter = Opening(Screen::Menu), .button = "PlayTireService"},
                    Exit{.name = "Garage", .enter = Opening(Screen::Garage)},
                    Exit{.name = "Map",
                         .enter =
                             [](QuietExitTest& game) {
                               game.Open(Screen::Garage);
                               AwaitOpenMap(game);
                             }},
                    Exit{.name = "DressUp", .enter = Opening(Screen::DressUp)},
                    Exit{.name = "Road", .enter = Opening(Screen::Road), .button = "PausePanel/menuTable"},
                    Exit{.name = "Fire", .enter = OpenFire, .button = "PausePanel/menuTable"},
                    Exit{.name = "RateMe", .enter = OpenRateMe, .button = "RateMeScene/Close"},
                    Exit{.name = "TireServiceJack", .enter = OpeningTireService(0), .seconds = 12},
                    Exit{.name = "TireServiceJackPlayed",
                         .enter = OpeningTireService(0),
                         .seconds = 32,
                         .player = PlayingTireService,
                         .step = 0.3},
                    Exit{.name = "TireServiceCompressor", .enter = OpeningTireService(1), .seconds = 12},
                    Exit{.name = "TireServiceCompressorPlayed",
                         .enter = OpeningTireService(2),
                         .seconds = 27,
                         .player = PlayingTireService,
                         .step = 0.3},
                    Exit{.name = "Workshop", .enter = OpeningWorkshop("motor"), .seconds = 12},
                    Exit{.name = "WorkshopMotorPlayed",
                         .enter = OpeningWorkshop("motor"),
                         .seconds = 14,
                         .player = PlayingWorkshop,
                         .step = 0.3},
                    Exit{.name = "WorkshopFilterPlayed",
                         .enter = OpeningWorkshop("filter1"),
                         .seconds = 25,
                         .player = PlayingWorkshop,
                         .step = 0.3},
                    Exit{.name = "CarWash", .enter = Opening(Screen::CarWash), .seconds = 12},
                    // Until time runs out for the sponge.
                    Exit{.name = "CarWashLonger", .enter = Opening(Screen::CarWash), .seconds = 45, .step = 0.3}),
    [](const auto& info) { return info.param.name; });

}  // namespace
