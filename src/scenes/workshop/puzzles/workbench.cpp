#include "scenes/workshop/puzzles/workbench.h"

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
  Node& mechanic = view.Child("Mechanic", {-7.45f, -4.55f}).SetScale(0.8f);
  AddShadow(mechanic, 2.4f, kMechanicOrder - 1);
  AddCharacter(mechanic, "Mechanic", kMechanicOrder);
  solved += {&mechanic.Add<Mechanic>(), &Mechanic::Cheer};
}

std::vector<Builder> LoadLevels(std::string_view name, void (*build)(Node&, const Json&)) {
  std::vector<Builder> levels;
  for (const Json& level : LoadSettingsFile("levels/" + std::string(name))["levels"].Items()) {
    levels.emplace_back([build, level](Node& node) { build(node, level); });
  }
  return levels;
}
