/*
 * Puts together the fire mission: the street, a truck with a ladder, a hose, the countdown, the
 * panels and the sounds. BuildFire adds FireLocation first and then stores the parts in its
 * fields, through which the mission reaches them. Small components work beside it frame by frame:
 * DrivesWhenMoved picks the truck's animation, Guide places the hint hand, and StayInView keeps
 * the nozzle in the window. The arrival is a chain of tweens that ends by setting the car's
 * animetionEnd.
 */
#include "scenes/fire/fire_screen.h"

#include "game/rescue/fire/fire_location.h"
#include "platform/motion/tweens.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"
#include "scenes/common/truck_wheels.h"
#include "scenes/fire/burning_street.h"
#include "scenes/fire/fire_widgets.h"
#include "scenes/fire/hose_line.h"

namespace {

constexpr float kRoadY = -4.55f;
constexpr float kTruckScale = 0.66f;
// The ladder then stands between two houses.
constexpr float kParkingX = 0.2f;
constexpr float kOutOfViewX = -14;

// Plays the drive whenever the truck is moved.
class DrivesWhenMoved final : public Component {
  void OnFrame() override {
    const float x = GetNode().Position().x;
    // The exchange returns the x of the last frame while storing this one. The exact comparison
    // works because a truck at rest keeps the same value.
    const std::string_view animation = x == std::exchange(lastX_, x) ? "Idle" : "Drive";
    Rig& rig = *GetNode().Get<Rig>();
    // Looping on a change alone keeps the animation from starting over in each frame.
    if (rig.Animation() != animation) rig.Loop(animation);
  }

  float lastX_ = 0;
};

// Points at an animal that waits or, when none does, at the hose.
class Guide final : public Component {
 public:
  explicit Guide(Node& hand) : hand_(hand) {}

 private:
  static const Node* NextToTouch(const FireLocation& mission) {
    const Hose& hose = *mission.hose;
    // No hint before the start, after the end, while the car is occupied or while the hose is
    // active. Otherwise the first window with an animal wins, in the order the houses were built,
    // and a running hose comes after them.
    if (!mission.Start() || mission.End() || mission.CarIsOccupied() || hose.IsActive()) return nullptr;
    for (const auto& house : mission.houses) {
      for (const auto& window : house->windows) {
        if (window->Personage_t()) return &window->GetNode();
      }
    }
    return hose.IsRunning() ? hose.GetNode().Find("Nozzle") : nullptr;
  }

  void OnFrame() override {
    const Node* target = NextToTouch(*FireLocation::Instance);
    hand_->SetShown(target != nullptr);
    if (target) hand_->SetPosition(target->Position() + Vec3{0.25f, -0.4f});
  }

  Ref<Node> hand_;
};

// Brings back a hose that was let go outside the window, or cut off by a narrower one.
class StayInView final : public Component {
 public:
  explicit StayInView(Node& part) : part_(part) {}

 private:
  void OnFrame() override {
    if (GetNode().Get<Hose>()->IsActive()) return;
    constexpr float kMargin = 0.6f;
    const Rect view = Camera::Main()->View();
    const Vec2 at = part_->Position().XY();
    const Vec2 inside{std::clamp(at.x, view.min.x + kMargin, view.max.x - kMargin),
                      std::clamp(at.y, view.min.y + kMargin, view.max.y - kMargin)};
    // Shifts the whole hose by what the nozzle lacks: with the view's right edge at 9 and the
    // nozzle at 10, the clamp gives 8.4 and the hose moves by -1.6. Inside the margin the shift is
    // zero. The view must be at least 1.2 units wide and high, or the clamp's bounds would cross.
    GetNode().SetPosition(GetNode().Position() + Vec3(inside - at));
  }

  Ref<Node> part_;
};

void PlayArrival(FireCar& car, RollingWheels& wheels) {
  car.GetNode().SetX(kOutOfViewX);
  wheels.Placed();
  car.ladderPos_y->SetLocalAngle(0);
  // The truck covers 14.2 units in 2.2 seconds and the ladder takes 0.8 to rise, so animetionEnd
  // is set after about 3 seconds.
  Tweens::Chain(&car)
      .Then(Tweens::MoveX(car.GetNode(), kParkingX, 2.2f))
      .Then(Tweens::Turn(*car.ladderPos_y, 90, 0.8f).Eased(Ease::OutBack))
      .Call([&car] { car.animetionEnd = true; });
}

FireCar& AddTruck(Node& screen) {
  constexpr Vec3 kLadderFoot{-FireLocation::kLadderOffset, 2.15f};
  constexpr float kTurntableX = -2.35f * kTruckScale;
  Node& truck = screen.Child("Truck", {kOutOfViewX, kRoadY});
  auto& car = truck.Add<FireCar>();
  auto& arrival = truck.Add<Animator>();

  // The turntable lies 2.35 left of the body's origin, 1.55 once scaled, so the body moves right
  // by that much to bring it under the ladder's foot.
  Node& body = truck.Child("Body", {kLadderFoot.x - kTurntableX, 0}).SetScale(kTruckScale);
  body.Add<Rig>("truck", kRescueOrder).SetAttachment("Ladder", "").Play("Flash", {.loop = true, .track = 1});
  body.Add<DrivesWhenMoved>();
  RollingWheels& wheels = AddTruckWheels(body);
  // Both captures are references already, so the stored lambda refers to the components themselves
  // and not to locals that end here.
  arrival.OnEnter("Arrive", {&car, [&car, &wheels] { PlayArrival(car, wheels); }}).Once("Arrive");
  // The hose reel on the truck's side.
  body.Child("Reel", {-0.3f, 1.7f});
  // Each apart from the others, from the truck where it waits at last and from the window's edges: past its rear, two
  // on the pavement and two on the road between them, drawn in front; then two on the road beyond where the buttons of
  // the results come.
  const auto pavement = [](float x) { return Vec3{x, -2.88f}; };
  const auto road = [](float x) { return Vec3{x, -4.68f, -0.5f}; };
  car.meetingPlaces = {pavement(-7.95f), pavement(-6.69f), road(-7.62f), road(-6.36f), road(2.95f), road(4.2f)};

  Node* parent = &truck.Child("Ladder", kLadderFoot);
  car.ladderPos_y = parent;
  // Each segment is a child of the one before, so moving one carries those beyond it, and turning
  // ladderPos_y swings the whole ladder.
  for (Ref<Node>& segment : car.ladders) {
    parent = &AddSprite(*parent, "Segment", "fire/ladder", {}, kRescueOrder).GetNode();
    segment = parent;
  }
  AddSprite(truck, "Turntable", "fire/turntable", kLadderFoot, kRescueOrder);
  car.ladder = AddSound(truck, "ladder");
  return car;
}

Hose& AddHose(Node& screen, Node& reel) {
  constexpr Vec2 kGrip{-2.3f, 0};
  const ParticleStyle jet{.pictures = {"common/drop"},
                          .rate = 70,
                          .lifetime = {0.2f, 0.3f},
                          .speed = {3.5f, 5},
                          .direction = 135,
                          .spread = 22,
                          .facesMotion = true,
                          .size = 0.25f,
                          .endSizeFactor = 1.7f};
  const ParticleStyle spray{.pictures = {"common/drop"},
                            .rate = 22,
                            .lifetime = {0.4f, 0.6f},
                            .speed = {1, 2.5f},
                            .gravity = 8,
                            .size = 0.2f};

  Node& node = screen.Child("Hose");
  node.Add<Collider>(Outline::Circle(1.2f, kGrip + Vec2{0.65f, -0.65f})).priority = Order::kEffects;
  auto& hose = node.Add<Hose>();
  Node& grip = node.Child("Grip", kGrip);
  // Behind the finger, so that the fire stays in sight.
  Node& nozzle = AddSprite(grip, "Nozzle", "fire/nozzle", {0.6f, -0.6f}, Order::kEffects + 2).GetNode();
  // Over the truck, and under the nozzle and the finger.
  node.Child("Line").Add<HoseLine>(reel, nozzle.Child("Coupling", {0.76f, -0.76f})).sortOrder = kRescueOrder + 1;
  hose.hoseTransform = grip;
  node.Add<StayInView>(nozzle);
  hose.pointWater = grip.Child("WaterPoint", {-0.1f, 0.1f});
  // The jet's drops fly 0.7 to 1.5 units up and to the left. The water point lies about 0.85 from
  // their origin in that direction, so it is within the jet.
  hose.waterFX = {nozzle.Child("Jet", {-0.1f, 0.1f}).Add<Particles>(jet, Order::kEffects),
                  nozzle.Child("Spray", {-0.85f, 0.85f}).Add<Particles>(spray, Order::kEffects)};
  hose.water = AddSound(node, "hose_water");
  return hose;
}

}  // namespace

void BuildFire(Node& screen) {
  auto& mission = screen.Add<FireLocation>();
  mission.mainCamera = screen.Parent()->GetBelow<Camera>();
  // The street comes first because the results table collects the animals from its windows; the
  // truck comes before the hose, which starts at the truck's reel.
  AddBurningStreet(screen, mission);
  mission.car = AddTruck(screen);
  mission.carMaket = AddSprite(screen, "TruckMockUp", "truck/body", {kParkingX, kRoadY}).GetNode();
  mission.hose = AddHose(screen, *mission.car->GetNode().Find("Body/Reel"));
  AddProgressFrame(screen, mission);
  screen.Add<Guide>(AddHintHand(screen.Child("Hint").SetScale(0.8f)).GetNode());

  mission.timer = AddCountdown(PinToCorner(screen.Child("Countdown"), Corner::TopRight, {1.25f, 1.25f}));
  mission.timer->sizeTime = 240;
  mission.tableFinish = AddResultsTable(screen, mission);
  mission.tablePause = AddPausePanel(screen);
  mission.btnPause = mission.tablePause->interfaceBtn;

  mission.music = AddSound(screen, "music_fire");
  mission.fire = AddSound(screen, "fire_crackle");
  mission.engine = AddSound(screen, "truck_engine");
  mission.alarm = LoadClip("fire_alarm");
  mission.din = LoadClip("chime");
}
