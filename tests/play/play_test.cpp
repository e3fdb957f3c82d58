/*
 * Turns paths and screens into touches and waits, and judges the game by its journal and live
 * state. Lookups walk the active nodes under the stage's roots, and the waits poll such lookups or
 * the game manager until they hold or time runs out. Failures in both throw, which ends the test,
 * while the expectations let it go on. Launch has to come before ExpectQuietMenu, because it
 * records the number of routines that the menu is later measured against.
 */
#include "play/play_test.h"

#include <algorithm>
#include <stdexcept>

#include "app/launch.h"
#include "audio/audio_controller.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"

namespace {

constexpr double kFadeSeconds = 0.55;

// Searches depth first and skips an inactive node with all below it. Once a name matches, the rest
// of the path may lie at any depth beneath it: "PausePanel/Restart" also finds a Restart inside a
// box of the panel. If that fails, the whole path is tried again further down.
Node* FindActiveBelow(const Node& parent, std::string_view path) {
  const auto slash = path.find('/');
  for (Node* child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (child->name == path.substr(0, slash)) {
      if (slash == path.npos) return child;
      if (Node* match = FindActiveBelow(*child, path.substr(slash + 1))) return match;
    }
    if (Node* match = FindActiveBelow(*child, path)) return match;
  }
  return nullptr;
}

}  // namespace

void PlayTest::Launch() {
  LaunchGame();
  AwaitScreen(Screen::Menu);
  // Counted after the fade, so that the routines of the launch itself do not raise the limit.
  routinesOnMenu_ = Stage::RoutineCount();
}

void PlayTest::Open(Screen screen) {
  GameManager::Instance->LayoutTransition(screen);
  AwaitScreen(screen);
}

Node* PlayTest::FindActive(std::string_view path) const {
  // Only nodes below a root can match; a root's own name is not compared.
  for (const Node* root : Stage::Roots()) {
    if (Node* match = FindActiveBelow(*root, path)) return match;
  }
  return nullptr;
}

Node& PlayTest::Get(std::string_view path) const {
  Node* node = FindActive(path);
  if (!node) throw std::runtime_error("No active node " + std::string(path));
  return *node;
}

void PlayTest::Await(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (!WaitUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + std::string(what));
}

void PlayTest::AwaitScreen(Screen screen, double seconds) {
  // A reference, so each check sees the instance of that moment, which may still be null.
  const auto& shell = GameManager::Instance;
  const auto arrived = [&] {
    WhileSwitching();
    return shell && shell->gSceneName == screen && !shell->gLoading;
  };
  Await(Daxo::Utils::NameOf(screen), arrived, seconds);
  // The screen counts as loaded before its fade has lifted.
  Wait(kFadeSeconds);
}

Node& PlayTest::AwaitNode(std::string_view path, double seconds) {
  Await(
      path, [&] { return FindActive(path) != nullptr; }, seconds);
  return Get(path);
}

void PlayTest::AwaitSound(std::string_view name, int times, double seconds) {
  Await(
      name, [&] { return TimesHeard(name) >= times; }, seconds);
}

int PlayTest::TimesHeard(std::string_view name) const {
  return static_cast<int>(std::ranges::count(journal.Texts("sound"), name));
}

std::vector<std::string> PlayTest::ScreensShown() const {
  constexpr std::string_view kPrefix = "LogScreen message:";
  std::vector<std::string> screens;
  for (const std::string& event : journal.Texts("analytics")) {
    if (!event.starts_with(kPrefix)) continue;
    // "LogScreen message:Menu;" has its semicolon at 22 and a prefix of 18, which leaves the 4
    // letters of "Menu". With no semicolon the length is huge, and the rest of the text is taken.
    const std::string name = event.substr(kPrefix.size(), event.find(';') - kPrefix.size());
    // The framework reports its scenes by the same event.
    if (Stage::SceneIndex(name) < 0) screens.push_back(name);
  }
  return screens;
}

void PlayTest::ExpectNoErrors() const { EXPECT_THAT(journal.Errors(), testing::IsEmpty()); }

void PlayTest::ExpectQuietMenu(double seconds) {
  AwaitScreen(Screen::Menu);
  // Taken on arrival, so that only what starts during the wait makes a difference.
  const auto sounds = journal.Texts("sound");
  const auto screens = ScreensShown();
  Wait(seconds);

  EXPECT_EQ(journal.Texts("sound"), sounds);
  EXPECT_EQ(ScreensShown(), screens);
  EXPECT_EQ(GameManager::Instance->gSceneName, Screen::Menu);
  EXPECT_TRUE(Daxo::AudioController::IsSoundPlaying("music_menu", Daxo::StreamGroup::MUSIC));
  for (const auto* group : Daxo::AudioController::GetGroups(/*music_like=*/false)) {
    EXPECT_TRUE(group->GetAllPlaying().empty()) << group->Name();
  }
  EXPECT_EQ(Tweens::LiveCount(), 0);
  // Fewer is fine, as a routine counted at launch may have ended since.
  EXPECT_LE(Stage::RoutineCount(), routinesOnMenu_);
  // A pause left on from the screen before would show here.
  EXPECT_EQ(Clock::Scale(), 1);
  ExpectNoErrors();
}
