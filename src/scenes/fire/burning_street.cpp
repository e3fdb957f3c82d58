/*
 * Lays out a street of three houses with six windows each and fills the lists that the mission
 * draws on. Each window carries a fire, a haze and an animal, which start hidden. AddBurningStreet
 * works inward through AddHouse, AddWindow and AddFire, and registers the houses from left to
 * right and their windows from the lowest floor up. BuildSteam is not called here but handed to
 * the mission as its effect for putting out a fire.
 */
#include "scenes/fire/burning_street.h"

#include "game/rescue/fire/fire_location.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"

namespace {

// One floor for each reach of the ladder.
constexpr float kFloors[] = {-0.95f, 0.85f, 2.65f};
constexpr float kColumns[] = {-0.95f, 0.95f};

// An animal casts a shadow once it stands on the pavement, below the lowest sill.
class ShadowOnPavement final : public Component {
 public:
  explicit ShadowOnPavement(Node& shadow) : shadow_(shadow) {}

 private:
  static constexpr float kAbovePavement = -2.5f;

  // Reads the height in the world, so moving the animal's node is enough: at -2.88 the shadow
  // shows, and at a window, -0.95 or higher, it doesn't.
  void OnFrame() override { shadow_->SetShown(GetNode().Position().y < kAbovePavement); }

  Ref<Node> shadow_;
};

// The three emitters share one parent node, so showing or hiding it acts on the whole fire. Their
// orders, 4 to 6, lie over the window's 2 and the haze's 3 and under the animals' 10.
Window::Fire AddFire(Node& node) {
  const ParticleStyle flames{.pictures = {"fire/flame"},
                             .burst = 2,
                             .rate = 9,
                             .lifetime = {0.6f, 0.8f},
                             .area = {0.6f, 0.1f},
                             .speed = {0.2f, 0.8f},
                             .spread = 30,
                             .angle = {-10, 10},
                             .sizeFactor = {0.95f, 1.35f},
                             .endSizeFactor = 0.7f,
                             .fadeIn = 0.15f};
  const ParticleStyle smoke{.pictures = {"common/puff"},
                            .colors = {Color::FromHex(0x9a93ad).WithAlpha(0.6f)},
                            .rate = 2,
                            .lifetime = 1.4f,
                            .area = {0.5f, 0},
                            .speed = {0.5f, 0.8f},
                            .direction = 70,
                            .spread = 25,
                            .sizeFactor = {0.3f, 0.4f},
                            .endSizeFactor = 1.8f,
                            .fadeIn = 0.2f,
                            .fadeOut = 0.6f};
  const ParticleStyle glow{.pictures = {"common/glow"},
                           .colors = {Color::FromHex(0xffa040)},
                           .rate = 2,
                           .speed = 0,
                           .sizeFactor = 1.7f,
                           .fadeIn = 0.4f,
                           .fadeOut = 0.4f};
  return {.object = node,
          .fire = node.Child("Flames", {0, -0.6f}).Add<Particles>(flames, 6),
          .smoke = node.Child("Smoke", {0, 0.5f}).Add<Particles>(smoke, 5),
          .blik = node.Child("Glow").Add<Particles>(glow, 4)};
}

Window& AddWindow(Node& node) {
  node.Add<Sprite>("fire/window", 2);
  AddTouchArea(node);
  node.Add<ButtonController>().type = ButtonType::window;
  auto& window = node.Add<Window>();
  window.fire = AddFire(node.Child("Fire").Hide());
  window.smoke = AddSprite(node, "Haze", "common/puff", {}, 3).GetNode().Hide();
  Node& animal = node.Child("Animal").SetScale(0.35f).Hide();
  window.personage = AddCharacter(animal, "default", kRescueOrder);
  // The shadow is drawn one below the animal and starts hidden; ShadowOnPavement, on the animal's
  // node, decides about it from then on.
  animal.Add<ShadowOnPavement>(AddShadow(animal, 2.2f, kRescueOrder - 1).GetNode().Hide());
  return window;
}

House& AddHouse(Node& node, std::string_view trim) {
  auto& house = node.Add<House>();
  house.spriteR = node.Add<Sprite>("fire/walls", 0);
  AddSprite(node, "Trim", trim, {}, 1);
  for (const float y : kFloors) {
    // The inner loop runs over the columns, so windows 0 and 1 are the lowest floor, left and
    // right, and window 3 is the right one at height 0.85.
    for (const float x : kColumns) house.windows.emplace_back(AddWindow(node.Child("Window", {x, y})));
  }
  return house;
}

// The particles destroy the node when they are done, so it must be one made for this effect, with
// nothing on it that should last.
void BuildSteam(Node& node) {
  const ParticleStyle style{.pictures = {"common/puff", "common/star", "common/sparkle"},
                            .burst = 18,
                            .lifetime = {0.8f, 1.2f},
                            .speed = {1.5f, 4},
                            .drag = 1.5f,
                            .spin = {-120, 120},
                            .size = 0.6f,
                            .destroysNodeWhenDone = true};
  node.Add<Particles>(style, Order::kEffects);
}

}  // namespace

void AddBurningStreet(Node& screen, FireLocation& mission) {
  AddBackdrop(screen, "fire/street");
  const std::pair<float, const char*> houses[] = {
      {-4.85f, "fire/trim_gable"}, {-0.55f, "fire/trim_shop"}, {3.75f, "fire/trim_gable"}};
  for (const auto& [x, trim] : houses) {
    House& house = AddHouse(screen.Child("House", {x, 0}), trim);
    mission.houses.emplace_back(house);
    // The parameters form one run across the houses, and a house must have its windows before it
    // is counted.
    mission.windowParameters.resize(mission.windowParameters.size() + house.CountWindows());
  }
  mission.colors = {Color::FromHex(0xffd9a0), Color::FromHex(0xd9c9f5), Color::FromHex(0xffc4c4),
                    Color::FromHex(0xbfe8d8), Color::FromHex(0xfff0a8)};
  mission.nameSkinPersonage = {"CatGirl", "DogBoy", "PandaGirl", "GiraffeBoy", "RaccoonBoy", "RhinoGirl"};
  mission.putOutEffect = BuildSteam;
}
