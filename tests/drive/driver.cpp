/*
 * Turns a line of text into an action on the running game or a question about it, and answers in
 * JSON. Answer splits the line, replies directly to nodes, journal and pref, and hands other
 * commands except state to Act, which drives the harness; the reply is then the state after the
 * action. The Parse functions reject bad arguments by throwing, and Answer turns the exception
 * into an error reply, so that one bad line does not end the session.
 */
#include "drive/driver.h"

#include <stdexcept>

#include "app/launch.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "game/shell/screens/game_manager.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "support/on_screen.h"

namespace {

constexpr double kLongestWait = 1e6;

double ParseSeconds(const std::string& text) {
  const auto seconds = Numbers::ParseDouble(text);
  if (!seconds || *seconds < 0 || *seconds > kLongestWait) throw std::invalid_argument("expected seconds");
  return *seconds;
}

Vec2 ParsePixel(const std::string& text) {
  const std::size_t blank = text.find(' ');
  const auto x = Numbers::ParseFloat(text.substr(0, blank));
  // Without a blank, substr(npos) would throw an out_of_range of its own, so y is left empty and
  // the message below is used. For "12 34" y is read from " 34", blank included.
  const auto y = blank == std::string::npos ? std::nullopt : Numbers::ParseFloat(text.substr(blank));
  if (!x || !y) throw std::invalid_argument("expected X Y");
  return {*x, *y};
}

Key ParseKey(const std::string& name) {
  if (name == "escape") return Key::Escape;
  if (name == "up") return Key::Up;
  if (name == "down") return Key::Down;
  if (name == "enter") return Key::Enter;
  // The cast relies on the digit keys having their character codes as Key values.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<Key>(name[0]);
  throw std::invalid_argument("unknown key: " + name);
}

const std::string& Required(const std::string& argument) {
  if (argument.empty()) throw std::invalid_argument("expected an argument");
  return argument;
}

Json State() {
  const Ref<GameManager> shell = GameManager::Instance;
  // The shell may be absent, so it is tested before its field is read; the scene loader alone then
  // decides.
  const bool switching = (shell && shell->gLoading) || Daxo::SceneManagement::SceneLoaderBase::IsLoadingLevel();
  return Json::Object({{"time", Clock::ExactRealNow()},
                       {"scene", Stage::ActiveScene().name},
                       {"screen", Daxo::Utils::NameOf(shell ? shell->gSceneName : GameManager::Scenes::None)},
                       {"switching", switching},
                       {"time_scale", Clock::Scale()},
                       {"nodes", Stage::NodeCount()},
                       {"tweens", Tweens::LiveCount()},
                       {"routines", Stage::RoutineCount()}});
}

Json Nodes() {
  Json nodes = Json::Array();
  for (const auto& [node, rect, touchable] : NodesInView()) {
    nodes.Add(Json::Object({{"path", node->Path()},
                            {"x", std::lround(rect.Centre().x)},
                            {"y", std::lround(rect.Centre().y)},
                            {"w", std::lround(rect.Size().x)},
                            {"h", std::lround(rect.Size().y)},
                            {"touchable", touchable}}));
  }
  return Json::Object({{"nodes", nodes}});
}

Json TakeEntries(Journal& journal) {
  Json entries = Json::Array();
  // Take empties the journal, so a reply holds only the entries since the last one.
  for (const auto& [time, kind, text] : journal.Take()) {
    entries.Add(Json::Object({{"time", time}, {"kind", kind}, {"text", text}}));
  }
  return Json::Object({{"journal", entries}});
}

}  // namespace

GameDriver::GameDriver(Harness::Options options) : harness_(std::move(options)) { LaunchGame(); }

Json GameDriver::Answer(std::string_view line) {
  const std::string text = Strings::Trim(line);
  // With no blank, find gives npos: the whole text is the command and the argument is empty. A
  // blank line becomes the command "" and is answered as unknown.
  const std::string command = text.substr(0, text.find(' '));
  const std::string argument = Strings::Trim(text.substr(command.size()));
  try {
    if (command == "nodes") return Nodes();
    if (command == "journal") return TakeEntries(harness_.journal);
    if (command == "pref") {
      // A pref that is not set gives null, while a missing name is an error.
      return Json::Object({{"value", Prefs::Has(Required(argument)) ? Prefs::Get(argument) : Json(nullptr)}});
    }
    if (command != "state") Act(command, argument);
    return State();
  } catch (const std::exception& error) {
    return Json::Object({{"error", error.what()}});
  }
}

void GameDriver::Act(const std::string& command, const std::string& argument) {
  if (command == "wait") return harness_.Wait(ParseSeconds(argument));
  if (command == "down") return harness_.Down(ParsePixel(argument));
  if (command == "move") return harness_.Move(ParsePixel(argument));
  if (command == "up") return harness_.Up();
  if (command == "key") return harness_.Press(ParseKey(argument));
  if (command == "shot") return harness_.Shot(Required(argument));
  if (command == "suspend") {
    harness_.Suspend();
  } else if (command == "resume") {
    harness_.Resume();
  } else {
    throw std::invalid_argument("unknown command: " + command);
  }
  // Only suspend and resume get this far. The step gives the game one frame before Answer reads
  // the state.
  harness_.Step();
}
