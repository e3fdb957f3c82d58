/*
 * Dresses the scene around a puzzle and turns level files into builders. AddWorkbench stands a
 * waving mechanic before the wall and ties his cheer to the event handed in. LoadLevels checks the
 * entries up front, so that the builders it returns can run later without reading the file again.
 */
#include "scenes/workshop/puzzles/workbench.h"

#include "platform/core/log.h"
#include "platform/storage/settings_file.h"

namespace {

constexpr int kMechanicOrder = 5;

class Mechanic final : public Component {
 public:
  void Cheer() { GetNode().Get<Rig>()->Loop("Happy"); }

 private:
  void OnEnabled() override { GetNode().Get<Rig>()->Play("HandWaveShort").Queue("Idle", {.loop = true}); }
};

}  // namespace

void AddWorkbench(Node& view, Event<>& solved) {
  AddBackdrop(view, "workshop/puzzles/wall");
  // Small enough to stand between the gearbox and the left edge of a 4:3 or 16:9 window.
  Node& mechanic = view.Child("Mechanic", {-7.5f, -4.55f}).SetScale(0.62f);
  AddShadow(mechanic, 2.4f, kMechanicOrder - 1);
  AddCharacter(mechanic, "Mechanic", kMechanicOrder);
  solved += {&mechanic.Add<Mechanic>(), &Mechanic::Cheer};
}

std::string Quoted(const Json& value) { return value.IsAbsent() ? "missing" : value.Write(); }

std::vector<Builder> LoadLevels(std::string_view name, LevelCheck check, void (*build)(Node&, const Json&)) {
  const std::string file = "levels/" + std::string(name);
  const std::vector<Json> levels = LoadSettingsFile(file)["levels"].Items();
  std::vector<Builder> sound;
  for (size_t index = 0; index < levels.size(); ++index) {
    if (const std::optional<LevelFault> fault = check(levels[index])) {
      // An empty field drops the dot too: at index 2 a fault in rows[1] reads levels[2].rows[1],
      // and one in the level as a whole reads levels[2].
      Log::Error("{}.json: levels[{}]{}{} {}; the level is left out", file, index, fault->field.empty() ? "" : ".",
                 fault->field, fault->problem);
    } else {
      // The closure owns a copy of the level, since the list it comes from is gone when this
      // function returns.
      sound.emplace_back([build, level = levels[index]](Node& node) { build(node, level); });
    }
  }
  // The engine bay then has the part replaced instead.
  if (sound.empty()) Log::Error("{}.json: no level is fit to play, so the puzzle is left out", file);
  return sound;
}
