#include "scenes/garage/town_map.h"

#include <algorithm>

#include "game/rescue/garage/map_controller.h"
#include "platform/input/gestures.h"
#include "platform/scene/clock.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"

namespace {

constexpr int kMapOrder = 50;
constexpr Vec3 kRoofs[] = {{-6.6f, 2.5f},  {-2.2f, 2.5f}, {2.2f, 2.5f}, {6.6f, 2.5f},
                           {-2.1f, -2.5f}, {2.3f, -2.5f}, {6.5f, -2.5f}};

// Points at a fire for as long as one can be chosen on the open map, and, once the child has waited a while, at one on
// the map that hangs on the wall.
class FireHint final : public Component {
 public:
  FireHint(MapController& map, Node& hand) : map_(map), hand_(hand) {}

 private:
  static constexpr float kPatience = 5;

  void OnWake() override {
    Gestures::Held() += {this, [this](const Gesture&) { idle_ = 0; }};
  }

  void OnEnabled() override { idle_ = 0; }

  void OnFrame() override {
    idle_ += Clock::Delta();
    const bool open = map_->pointer->IsShown();
    const auto fire = std::ranges::find_if(map_->firePoints, [open](const Ref<FirePoint>& point) {
      return open ? point->GetNode().Get<Collider>()->IsRunning() : point->GetNode().IsShown();
    });
    const bool onWall = map_->colliderMap->IsRunning() && idle_ > kPatience;
    hand_->SetShown(fire != map_->firePoints.end() && (open || onWall));
    if (hand_->IsShown()) hand_->SetPosition((*fire)->GetTransform().Position() + Vec3{0.1f, 0.2f});
  }

  Ref<MapController> map_;
  Ref<Node> hand_;
  float idle_ = 0;
};

// The room darkens as the map comes off the wall, or the open map would seem to stand on the truck's wheels.
class RoomDimmer final : public Component {
 public:
  explicit RoomDimmer(Node& sheet) : sheet_(sheet) {}

 private:
  void OnFrame() override { GetNode().Get<Veil>()->strength = Clamp01((sheet_->Scale().x - 0.35f) / 0.25f); }

  Ref<Node> sheet_;
};

FirePoint& AddFirePoint(Node& sheet, Vec3 roof) {
  Node& point = sheet.Child("FirePoint", roof).Hide();
  point.Add<Collider>(Outline::Circle(1.9f, {0, 0.5f})).priority = kMapOrder;
  point.Add<ButtonController>().type = ButtonType::firePoint;

  AddSprite(point, "Glow", "common/glow", {0, 0.8f}, kMapOrder + 1).GetNode().SetScale(1.9f);
  auto& flicker = AddSprite(point, "Flame", "garage/flame", {0, -0.2f}, kMapOrder + 2).GetNode().Add<Sway>();
  flicker.seconds = 0.7f;
  flicker.phase = roof.x + roof.y;
  flicker.degrees = 5;
  flicker.growth = 0.07f;
  return point.Add<FirePoint>();
}

Node& AddMapButtons(Node& screen) {
  // The pair pops up to four fifths of its width.
  constexpr Vec2 kRound{1.25f, 1};
  Node& pair = screen.Child("MapButtons", {7.7f, 1}).Hide();
  AddButton(pair.Child("CloseMap", {0, 2.4f}).SetScale(kRound), "common/button_close", ButtonType::backToGarage);
  AddButton(pair.Child("DriveOff", {0, -2.4f}).SetScale(kRound), "garage/button_truck", ButtonType::goToFirePoint);
  return pair;
}

}  // namespace

ButtonController& AddTownMap(Node& screen) {
  auto& map = screen.Add<MapController>();
  map.focus = LoadClip("map_focus");
  map.btnBack = AddMapButtons(screen);

  Node& sheet = screen.Child("Map", MapController::map_start_position).SetScale(0.3f);
  sheet.Add<Sprite>("garage/map", kMapOrder);
  map.mapObject = sheet;
  map.mapFonAlarm = AddSprite(sheet, "AlarmFrame", "garage/map_alarm", {}, kMapOrder - 1).GetNode();
  map.pointer = AddSprite(sheet, "Pointer", "garage/pointer", {}, kMapOrder + 3).GetNode().Hide();
  for (const Vec3 roof : kRoofs) map.firePoints.emplace_back(AddFirePoint(sheet, roof));

  // Over the fires, which are too small to choose from while the map hangs on the wall.
  map.colliderMap = AddTouchArea(sheet);
  map.colliderMap->priority = kMapOrder + 1;

  Node& dimmer = screen.Child("Dimmer");
  dimmer.Add<Veil>().sortOrder = kMapOrder - 2;
  dimmer.Add<RoomDimmer>(sheet);

  Node& hand = screen.Child("Hint").Hide();
  AddHintHand(hand);
  screen.Add<FireHint>(map, hand);

  auto& button = sheet.Add<ButtonController>();
  button.type = ButtonType::mapClick;
  button.click_sound = LoadClip("click");
  return button;
}
