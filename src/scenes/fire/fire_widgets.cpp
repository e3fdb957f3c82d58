/*
 * Builds what is laid over the fire mission: the countdown clock, the progress frame, and the
 * results table with its celebration. The functions make the nodes and store them in the fields of
 * game components, which work with them from there. The celebration depends on being shown: RunsIn
 * then brings the hero in and CheerAlong lifts the animals above the veil, and when it is hidden
 * they return to their order on the street. The table's sort orders are stacked around
 * kTableOrder, with the veil just below it.
 */
#include "scenes/fire/fire_widgets.h"

#include "platform/motion/tweens.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"
#include "scenes/fire/burning_street.h"

namespace {

// Under the pause panel, which may be open when the time runs out.
constexpr int kTableOrder = Order::kButtons + 20;
// In front of the table's veil, so that whoever cheers beside it keeps full colour.
constexpr int kCheerOrder = kTableOrder + 3;

// A character over its shadow.
void DrawCharacterAt(Node& character, int order) {
  // The node must have a rig of its own and a child named "Shadow", as AddCharacter and AddShadow
  // make them.
  character.Get<Rig>()->sortOrder = order;
  character.Find("Shadow")->Get<Sprite>()->sortOrder = order - 1;
}

ui::Image& AddDecoration(Node& parent, std::string name, std::string_view picture, Vec2 offset = {}) {
  ui::Image& image = ui::AddImage(parent, std::move(name), picture, ui::Centred(offset));
  image.blocksTouches = false;
  return image;
}

ui::Label& AddCount(Node& row, std::string_view icon) {
  AddDecoration(row, "Icon", icon, {-55, 0});
  // Centred at 60 and 130 wide, the number spans -5 to 125 and so stays inside the row, which
  // addRow makes 260 wide.
  ui::Label& count = ui::AddLabel(row, "Count", "", 70, ui::Centred({60, -4}, {130, 100}));
  count.color = kInk;
  count.bold = true;
  return count;
}

// Whenever she is shown, the hero runs in from beyond the right edge of the window and cheers where she stops.
class RunsIn final : public Component {
  static constexpr float kSpeed = 7;

  // Keeps the place she was given before OnEnabled first moves her, so that each run ends at the
  // same spot.
  void OnWake() override { stop_ = GetNode().LocalPosition().x; }

  void OnEnabled() override {
    Node& hero = GetNode();
    Rig& rig = *hero.Get<Rig>();
    hero.SetX(Camera::Main()->View().max.x + 1.5f);
    rig.Loop("Run");
    // A wider window makes a longer run, not a faster one: with its edge at 9 she starts at 10.5,
    // and the 4 units to her stop at 6.5 take 0.57 seconds.
    const float seconds = (hero.LocalPosition().x - stop_) / kSpeed;
    Tweens::MoveLocalX(hero, stop_, seconds).Eased(Ease::OutQuad).WhenDone({&rig, [&rig] { rig.Loop("Happy"); }});
  }

  float stop_ = 0;
};

// While the hero cheers, the rescued animals cheer in front of the veil with her; the next mission finds them back
// among the houses.
class CheerAlong final : public Component {
 public:
  explicit CheerAlong(std::vector<Ref<Node>> animals) : animals_(std::move(animals)) {}

 private:
  // This is 923, over the veil's 919, and it puts the animals' shadows at 922.
  void OnEnabled() override { DrawAnimalsAt(kCheerOrder); }
  void OnDisabled() override { DrawAnimalsAt(kRescueOrder); }

  void DrawAnimalsAt(int order) const {
    for (const Ref<Node>& animal : animals_) {
      if (animal) DrawCharacterAt(*animal, order);
    }
  }

  std::vector<Ref<Node>> animals_;
};

// On the road, beside the table, which comes down from above.
Node& AddCelebration(Node& screen, const FireLocation& mission) {
  Node& celebration = screen.Child("Celebration");
  AddConfetti(celebration, kTableOrder + 5).style.playsWhenShown = true;
  Node& hero = celebration.Child("Hero", {6.5f, -4.3f}).SetScale(0.85f);
  AddShadow(hero, 2.2f, 0);
  AddCharacter(hero, "Firefighter");
  DrawCharacterAt(hero, kCheerOrder);
  // Comes last, when her place and her rig are there for it to read.
  hero.Add<RunsIn>();

  std::vector<Ref<Node>> animals;
  for (const auto& house : mission.houses) {
    // Lists the animal of each window, rescued or not, since the table is built before the mission
    // is played.
    for (const auto& window : house->windows) animals.emplace_back(window->PersonageTransform());
  }
  celebration.Add<CheerAlong>(std::move(animals));
  return celebration;
}

}  // namespace

Timer& AddCountdown(Node& node) {
  auto& timer = node.Add<Timer>();
  node.Add<Sprite>("fire/clock", Order::kButtons);
  timer.timerRing = AddDecoration(AddWorldCanvas(node, {120, 120}, Order::kButtons + 1), "Ring", "fire/clock_ring");
  timer.timerRing->fill.sweep = Fill::Sweep::Anticlockwise;
  timer.arrow = AddSprite(node, "Arrow", "fire/clock_hand", {}, Order::kButtons + 2).GetNode();
  return timer;
}

void AddProgressFrame(Node& screen, FireLocation& mission) {
  Node& canvas = ui::AddCanvas(screen, "Progress", ui::Canvas::Mode::InCamera, Order::kEffects - 10);
  // Scale 0 keeps the frame out of sight until it is enlarged.
  Node& frame = AddDecoration(canvas, "Frame", "fire/frame").GetNode().SetScale(0);
  mission.canvasRectTransform = ui::BoxOf(canvas);
  mission.ramkaScript = frame.Add<RamkaScript>();
  mission.ramkaScript->polosa = AddDecoration(frame, "Strip", "fire/frame_strip");
  // The frame is shown mirrored, so this runs clockwise.
  mission.ramkaScript->polosa->fill = {.sweep = Fill::Sweep::Anticlockwise, .amount = 0};
}

TableFinish& AddResultsTable(Node& screen, const FireLocation& mission) {
  Node& table = screen.Child("Results");
  auto& results = table.Add<TableFinish>();
  results.tableTransform = table;
  AddVeil(table.Child("Veil"), kTableOrder - 1);
  AddSprite(table, "Frame", "common/panel", {0, 0.4f}, kTableOrder);

  const auto addRow = [&](std::string name, float x) -> Node& {
    Node& row =
        ui::AddCanvas(table.Child(std::move(name), {x, -0.75f}), "Row", ui::Canvas::Mode::InWorld, kTableOrder + 1);
    ui::BoxOf(row).SetSize({260, 110});
    return row.SetScale(TableFinish::kRowScale);
  };
  results.countF_ob = addRow("Fires", -2);
  results.countP_ob = addRow("Animals", 2);
  results.countFire = AddCount(*results.countF_ob, "fire/icon_fire");
  results.countPersone = AddCount(*results.countP_ob, "fire/icon_animal");

  for (int i = 0; i < std::ssize(results.medals); ++i) {
    // Index 1 stands in the middle, at x 0, and index 0 is 2.3 to its left.
    const Vec3 place{2.3f * static_cast<float>(i - 1), 1.05f};
    AddSprite(table, "MedalPlace", "fire/medal_place", place, kTableOrder + 1);
    results.medals[i] = AddSprite(table, "Medal", "fire/medal", place, kTableOrder + 2).GetNode();
  }
  AddButton(table.Child("menuTable", {-1.4f, -2.6f}).SetScale(1.15f), "common/button_home", ButtonType::menuTable,
            kTableOrder + 2);
  Node& again = table.Child("Restart", {1.4f, -2.6f}).SetScale(1.15f);
  AddButton(again, "common/button_restart", ButtonType::Restart, kTableOrder + 2);
  again.Add<Sway>().growth = 0.06f;

  // The celebration is a child of the screen and not of the table, so that the table's movement
  // doesn't carry the hero along.
  results.celebration = AddCelebration(screen, mission);
  results.fanfar = AddSound(table, "fanfare");
  results.fanfarNot = AddSound(table, "fanfare_try_again");
  results.din = LoadClip("chime");
  return results;
}
