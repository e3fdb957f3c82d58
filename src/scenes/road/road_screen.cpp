#include "scenes/road/road_screen.h"

#include "game/rescue/road/pump.h"
#include "game/rescue/road/road_controller.h"
#include "game/rescue/road/road_location.h"
#include "game/shell/fitting/alignment.h"
#include "game/shell/narrator.h"
#include "platform/ui/builders.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"
#include "scenes/common/truck_wheels.h"
#include "scenes/fire/fire_widgets.h"
#include "scenes/road/road_objects.h"

namespace {

// From the truck's node down to its wheels. The node is high so that the close-up of a breakdown frames the truck.
constexpr float kGroundY = -1.2f;
constexpr float kTruckScale = 0.36f;
constexpr int kTownOrder = -20;

// Keeps a panel its usual size on the screen while the camera zooms.
class ZoomProof final : public Component {
  void OnFrame() override { GetNode().SetScale(Camera::Main()->halfHeight / 5); }
};

// Keeps a control `inset` from the edges of the drive's usual view, which a wider or a taller window grows. It stays in
// the world, so that the close-up of a breakdown leaves it out. A side is -1 or 1, or 0 where the control stays put.
class KeepToEdge final : public Component {
 public:
  KeepToEdge(Vec2 side, Vec2 inset) : side_(side), inset_(inset) {}

 private:
  void OnWake() override { built_ = GetNode().LocalPosition(); }
  // Before it is first drawn or touched.
  void OnEnabled() override { OnFrame(); }

  void OnFrame() override {
    const Camera& camera = *Camera::Main();
    const float halfHeight = camera.VisibleHalfHeight() * RoadLocation::kCameraSize / camera.halfHeight;
    const Vec2 half{halfHeight * camera.Aspect(), halfHeight};
    Vec3 place = built_;
    if (side_.x != 0) place.x = side_.x * (half.x - inset_.x);
    if (side_.y != 0) place.y = side_.y * (half.y - inset_.y);
    GetNode().SetLocalPosition(place);
  }

  Vec2 side_;
  Vec2 inset_;
  Vec3 built_;
};

// A tire may go flat at two moments of each drive and at no others, so that a slow drive is not one breakdown after
// another.
class WearsTires final : public Component {
  static constexpr int kTrack = 2;

  void OnEnabled() override { GetNode().Get<Rig>()->Play("Wear", {.track = kTrack}); }
};

Node& ToEdge(Node& node, Vec2 side, Vec2 inset) {
  node.Add<KeepToEdge>(side, inset);
  return node;
}

// Nothing stands in the outer unit of a segment, where the next one may overlap it.
RoadSegment& AddSegment(Node& screen, std::initializer_list<std::pair<std::string, float>> town) {
  Node& segment = AddSprite(screen, "Segment", "road/segment", {}, kTownOrder + 1).GetNode();
  for (const auto& [picture, x] : town) AddSprite(segment, "Scenery", "road/town/" + picture, {x, 0}, kTownOrder);
  return segment.Add<RoadSegment>();
}

void AddLandscape(Node& screen, RoadLocation& road) {
  AddBackdrop(screen, "road/country");
  road.roadSegments = {AddSegment(screen, {{"tree", -8.6f},
                                           {"cottage", -6.2f},
                                           {"fence", -3.7f},
                                           {"tree", -1.8f},
                                           {"bakery", 0.9f},
                                           {"lamp", 3.1f},
                                           {"tower", 5.2f},
                                           {"fence", 7.6f}}),
                       AddSegment(screen, {{"tower", -8},
                                           {"tree", -5.7f},
                                           {"lamp", -4.1f},
                                           {"cottage", -2},
                                           {"fence", 0.5f},
                                           {"tree", 2.4f},
                                           {"tree", 4.1f},
                                           {"bakery", 6.8f},
                                           {"lamp", 8.8f}})};
}

void AddTruck(Node& screen, RoadLocation& road) {
  using Truck = CarAnimationsController;
  Node& truck = screen.Child("Truck", RoadLocation::kTruckStart);
  Node& body = truck.Child("Body", {0.67f, kGroundY}).SetScale(kTruckScale);
  Rig& rig = body.Add<Rig>("truck").Play("Flash", {.loop = true, .track = 1});
  auto& animator = body.Add<Animator>();
  auto& events = body.Add<Truck>();
  body.Add<WearsTires>();
  road.wheels = AddTruckWheels(body);
  road.wheels->ground = {road.roadSegments[0]->GetNode(), road.roadSegments[1]->GetNode()};

  const Animator::From jolted{"Barrier", "Hole", "Booster", "Puddle"};
  const Animator::From rolling{"Drive", "Barrier", "Hole", "Booster", "Puddle"};
  animator.Loop("Drive").When("obstaclesID", Truck::kDriving, "Drive", jolted);
  const std::pair<int, const char*> jolts[] = {
      {Truck::kBarrier, "Barrier"}, {Truck::kHole, "Hole"}, {Truck::kBooster, "Booster"}, {Truck::kPuddle, "Puddle"}};
  for (const auto& [id, state] : jolts) animator.Once(state, "Drive").When("obstaclesID", id, state, rolling);
  animator.Once("Flat").When("ob_Crash", Truck::kFlat, "Flat");
  animator.Once("HalfFlat").When("ob_Crash", Truck::kHalfPumped, "HalfFlat");
  animator.Once("Pumped", "Drive").When("ob_Crash", Truck::kPumpedUp, "Pumped");
  animator.OnEvent("Wear", {&road, &RoadLocation::PumpActivate})
      .OnEvent("Stopped", {&events, &Truck::ActivationPump})
      .OnEvent("HidePump", {&events, &Truck::HidePump})
      .OnEvent("DeactivePump", {&events, &Truck::DeactivePump});

  road.carTransform = truck;
  road._animator_car = events;
  road.car = truck.Add<CarController>();
  road.car->componentSR = {rig};
  road.car->target = truck.Child("LookAhead", {0.5f, kGroundY});
}

Node& AddPump(Node& screen) {
  Node& node = screen.Child("Pump", {1.2f, -0.5f}).SetScale(kTruckScale);
  node.Add<Rig>("road_pump", 20);
  node.Add<Collider>(Outline::Box({4, 5}, {0, 2}));
  auto& animator = node.Add<Animator>();
  auto& pump = node.Add<Pump>();
  pump.pump_SFX = LoadClip("pump");
  animator.Once("Appear", "Idle").Loop("Idle").Once("Stroke", "Idle");
  animator.When("num_anim", 0, "Idle", {"Stroke"}).When("num_anim", 1, "Stroke");
  animator.OnEvent("Stroke", {&pump, &Pump::PlusCountPump}).OnEvent("Stroke", {&pump, &Pump::PlaySound});
  animator.OnEnter("Appear", [] { Narrator::Say("road_pump_hint"); });
  AddHintHand(node.Child("Hint", {0.7f, 2.6f}));
  return node.Hide();
}

IndecatorWater& AddGauge(Node& node) {
  node.Add<Sprite>("road/gauge", Order::kButtons);
  Node& canvas = AddWorldCanvas(node.Child("Level", {0.45f, 0}), {340, 52}, Order::kButtons + 1);
  auto& gauge = node.Add<IndecatorWater>();
  gauge.notch = ui::AddImage(canvas, "Water", "road/gauge_water");
  gauge.notch->blocksTouches = false;
  return gauge;
}

AlarmBtnController& AddSirenButton(Node& node) {
  node.Add<Sprite>("road/siren_on", Order::kButtons);
  AddTouchArea(node);
  auto& button = node.Add<AlarmBtnController>();
  button.sprites = {Picture::Named("road/siren_on"), Picture::Named("road/siren_on_pressed"),
                    Picture::Named("road/siren_off"), Picture::Named("road/siren_off_pressed")};
  button.alarm = AddSound(node, "siren");
  return button;
}

// Near the edges of the window, where the thumbs are, and clear of the bottom one, where the wrists rest. They stand in
// the world, so the close-up of a breakdown leaves them out.
void AddControls(Node& screen, RoadLocation& road) {
  constexpr Vec2 kTopLeft{-1, 1};
  Node& controls = screen.Child("Controls");
  road.interfaceBtn = controls;
  AddButton(ToEdge(controls.Child("Up", {0, -0.45f}), {-1, 0}, {1.2f, 0}), "common/button_up", ButtonType::carUp);
  AddButton(ToEdge(controls.Child("Down", {0, -2.25f}), {-1, 0}, {1.2f, 0}), "common/button_down", ButtonType::carDown);
  Node& siren = ToEdge(controls.Child("Siren").SetScale(0.8f), kTopLeft, {2.4f, 0.9f});
  road.alarm = AddSirenButton(siren);
  road.IndWater = AddGauge(ToEdge(screen.Child("Gauge"), {0, 1}, {0, 0.85f}));

  road.tablePause = AddPausePanel(screen, ButtonType::Pause);
  Node& pauseButton = *road.tablePause->interfaceBtn;
  pauseButton.Get<Alignment>()->SetEnabled(false);
  pauseButton.SetParent(controls);
  ToEdge(pauseButton.SetScale(0.8f), kTopLeft, {0.9f, 0.9f});
  Node& board = *road.tablePause->board;
  board.Add<ZoomProof>();
  // The back key is ignored during a breakdown, and this button must not be.
  board.Find("EscButton")->Get<ButtonController>()->type = ButtonType::Resume;

  Node& next = ToEdge(screen.Child("Next", {0, 0.9f}).SetScale(1.5f), {1, 0}, {2.7f, 0});
  AddButton(next, "common/button_next", ButtonType::nextLocation);
  next.Add<Sway>().growth = 0.06f;
  AddHintHand(next.Child("Hint", {0.25f, -0.35f}).SetScale(0.55f), {}, Order::kButtons + 1);
  road.btnNextLocation = next;
}

// Dims the drive as far as its table has come down.
class DimsUnderTable final : public Component {
  void OnFrame() override {
    const float down = 1 - GetNode().Parent()->Position().y / RoadLocation::kTableParkedY;
    GetNode().Get<Veil>()->strength = std::clamp(down, 0.0f, 1.0f);
  }
};

// A stopped stopwatch says what happened, and the swaying button what to do. Game time stands still under the table.
Node& AddTimeIsOverTable(Node& screen) {
  constexpr int kOnTable = Order::kPanels + 1;
  Node& table = screen.Child("TimeIsOver", {0, RoadLocation::kTableParkedY});
  Node& veil = table.Child("Veil");
  veil.Add<Veil>().sortOrder = Order::kPanels - 1;
  veil.Add<DimsUnderTable>();
  AddSprite(table, "Frame", "common/panel", {}, Order::kPanels).GetNode().SetScale(0.75f);

  Node& clock = AddSprite(table, "Clock", "fire/clock", {0, 0.9f}, kOnTable).GetNode().SetScale(0.9f);
  AddSprite(clock, "Hand", "fire/clock_hand", {}, kOnTable + 1);
  auto& ringing = clock.Add<Sway>();
  ringing.seconds = 0.5f;
  ringing.degrees = 6;
  ringing.inRealTime = true;

  AddButton(table.Child("menuTable", {-1.5f, -0.9f}), "common/button_home", ButtonType::menuTable, kOnTable);
  Node& again = table.Child("Restart", {1.5f, -0.9f}).SetScale(1.15f);
  AddButton(again, "common/button_restart", ButtonType::Restart, kOnTable);
  auto& beckoning = again.Add<Sway>();
  beckoning.growth = 0.06f;
  beckoning.inRealTime = true;
  return table;
}

}  // namespace

void BuildRoad(Node& screen) {
  auto& road = screen.Add<RoadLocation>();
  screen.Add<RoadController>();
  road._camera = screen.Parent()->GetBelow<Camera>();
  // Fast enough that a child who never steers still meets ten buckets within a few minutes.
  road.statRoadSpeed = 6;
  road.maxRoadSpeed = 9;
  road.linesRoadCar_y = {0, -0.8f, -1.6f, -2.4f};
  for (const float y : road.linesRoadCar_y) road.linesRoadObstacles_y.push_back(y + kGroundY);

  AddLandscape(screen, road);
  AddRoadObjects(road);
  AddTruck(screen, road);
  AddControls(screen, road);
  road.pump = AddPump(screen);
  road.tableTimeIsOver = AddTimeIsOverTable(screen);
  road.timerObTr = AddCountdown(screen.Child("Countdown").Hide()).GetNode();

  road.music = AddSound(screen, "music_road");
  road.engine = AddSound(screen, "truck_engine");
  road.fanfar = AddSound(screen, "fanfare");
  road.fanfar_not = AddSound(screen, "fanfare_try_again");
  road.crash_SFX = LoadClip("tire_pop");
  road.crash2_SFX = LoadClip("tire_flap");
}
