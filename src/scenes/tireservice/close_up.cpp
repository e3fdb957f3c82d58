/*
 * Builds the close-up of the wheel: a hidden camera node and, below it, a bench with the tray, the
 * spare bolts, the screwdriver and the worker. The bench cancels the camera's offset, so its
 * children can use the hall's coordinates. The parts go into the shared flow, and a ScrewManager
 * gets the same bolts and the screwdriver. The drag hint asks that manager's screwdriver where the
 * hand should go next.
 */
#include "scenes/common/drag_hint.h"
#include "scenes/tireservice/layout.h"

namespace TireHall {
namespace {

constexpr Vec2 kCentre{2.3f, kGround + 2.45f};
constexpr float kHalfHeight = 3.1f;
constexpr Vec2 kTray{6.4f, kCentre.y};
constexpr float kHandScale = 0.55f;

// A window much wider than the frame shows more of the hall on the right only: the view's left edge stops short of the
// car's pennant, which would otherwise come under the home button.
class WidensToTheRight final : public Component {
 public:
  explicit WidensToTheRight(Node& bench) : bench_(bench) {}

 private:
  static constexpr float kLeftmostInView = -3.7f;

  // Moves the centre right as soon as the left edge would pass kLeftmostInView. At a visible half
  // height of 3.1 the centre stays at x 2.3 up to an aspect of about 1.94; at 2.2 the half width
  // is 6.82 and the centre moves to 3.12.
  void OnFrame() override {
    const Camera& camera = *GetNode().Get<Camera>();
    const float halfWidth = camera.VisibleHalfHeight() * camera.Aspect();
    const Vec2 centre{std::max(kCentre.x, kLeftmostInView + halfWidth), kCentre.y};
    GetNode().SetLocalPosition(centre);
    // The bench is a child of the moving view, so it takes the opposite offset to stay where it is
    // in the world.
    bench_->SetLocalPosition(-centre);
  }

  Ref<Node> bench_;
};

TireService_2::Worker& AddWorker(Node& bench) {
  constexpr float kFloor = kGround - 0.42f;
  Node& node = bench.Child("Worker").SetScale(1.05f);
  auto& worker = node.Add<TireService_2::Worker>();
  worker.worker = AddCharacter(node, "Mechanic", kWorkerOrder);
  AddShadow(node, 2.2f, kWorkerOrder - 1);
  // Out of sight in the widest window, wheel and all.
  worker.WaitingPosition = bench.Child("WorkerWaits", {-8.3f, kFloor});
  // Two units to the left of the lifted wheel, at x 0.47. It follows kLiftedWheel if that is
  // changed.
  worker.PositionToChangeWheel = bench.Child("WorkerWorks", {kLiftedWheel.x - 2, kFloor});
  worker.walkTime = 2;
  return worker;
}

// Makes a node draggable and marks its present position as the place to return to. The node must
// already be where it belongs. The marker is a sibling, not a child, so it stays behind while the
// node is dragged.
SpriteTouchHandler& PutOnTray(Node& node, Vec2 areaSize) {
  node.Add<Collider>(Outline::Box(areaSize)).priority = kBenchOrder;
  auto& handler = node.Add<SpriteTouchHandler>();
  handler.ReturnPosition = node.Parent()->Child(node.name + "Place", node.LocalPosition());
  handler.speed = 10;
  return handler;
}

void AddSpareBolts(Node& bench, TireServiceFlow& flow) {
  for (const Vec2 place : {Vec2{-0.42f, -0.75f}, Vec2{0.42f, -0.75f}, Vec2{-0.42f, -1.58f}, Vec2{0.42f, -1.58f}}) {
    // The number comes from the list's size before the push, so the names run from bolt_1 to
    // bolt_4 if the list starts empty.
    const std::string name = "bolt_" + std::to_string(flow.boltsOnPanel.size() + 1);
    Sprite& bolt = AddSprite(bench, name, "tireservice/spare_bolt", kTray + place, kBenchOrder + 2);
    auto& handler = PutOnTray(bolt.GetNode(), {0.82f, 0.82f});
    handler.dragOnTouch = handler.turnBack = true;
    flow.boltsOnPanel.push_back(handler);
  }
}

Screwdriver_2& AddScrewdriver(Node& bench) {
  Node& node = bench.Child("Screwdriver", kTray + Vec2{0, 1.05f});
  node.Add<Rig>("screwdriver", kBenchOrder + 1);
  auto& screwdriver = node.Add<Screwdriver_2>();
  screwdriver.handler = PutOnTray(node, {1.7f, 2});
  // One bool drives both ways: true enters Vibration, false goes back to Wait.
  screwdriver.anim = node.Add<Animator>()
                         .Loop("Wait")
                         .Loop("Vibration")
                         .When("VibrationBool", true, "Vibration")
                         .When("VibrationBool", false, "Wait");
  screwdriver.screwdriverHelper = node.Child("Tip", {0, -0.9f});
  screwdriver.TimeFinished = 1.2f;
  return screwdriver;
}

std::optional<WantedDrag> NextDrag(const Screwdriver_2& screwdriver) {
  if (!screwdriver.Bolt()) return std::nullopt;
  const Vec3 grip = screwdriver.GetNode().Position();
  return WantedDrag{grip, screwdriver.Bolt()->Position() + grip - screwdriver.screwdriverHelper->Position()};
}

void AddBoltHelpImage(HelpImageManager& help) {
  Node& image = help.GetNode().Child("bolt_rightSide", kLiftedWheel).Hide();
  AddSprite(image, "Ring", "tireservice/wheel_ring", {}, kBoardOrder).GetNode().Add<Sway>().growth = 0.06f;
  const Vec2 from = kTray + Vec2{0, -1.1f} - kLiftedWheel;
  // The way is divided by the hand's scale because it is measured in the hand's own units: (-3.93,
  // 0.54) in the image becomes about (-7.15, 0.98) here.
  AddHintHand(image.Child("Hand", from).SetScale(kHandScale), -from / kHandScale);
  help.images.push_back(image);
}

}  // namespace

void AddCloseUp(Node& screen, TireServiceFlow& flow) {
  Node& view = screen.Child("CloseUp", kCentre).Hide();
  flow.changeWheelCamera = view.Add<Camera>();
  flow.changeWheelCamera->halfHeight = kHalfHeight;

  // Shown with the camera, but at the world's origin, as the parent of draggables must be.
  Node& bench = view.Child("Bench", -kCentre);
  view.Add<WidensToTheRight>(bench);
  AddSprite(bench, "Tray", "tireservice/tray", kTray, kBenchOrder);
  AddSpareBolts(bench, flow);
  // The help image manager is dereferenced here, so the flow must have it before this builder is
  // called.
  AddBoltHelpImage(*flow.helpImageManager);
  flow.worker = AddWorker(bench);

  auto& runner = bench.Add<ScrewManager>();
  runner.screwdriver2 = AddScrewdriver(bench);
  // Assigned after AddSpareBolts has filled the list, so that the manager gets the bolts and not
  // an empty list.
  runner.controllers = flow.boltsOnPanel;
  runner.helpImageManager = flow.helpImageManager;
  flow.screwManager = runner;
  AddDragHint(bench, [&runner] { return NextDrag(*runner.screwdriver2); }).SetScale(kHandScale);
}

}  // namespace TireHall
