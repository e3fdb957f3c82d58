/*
 * Builds a control box that hangs from the top of the view, with two keys, a signal light and
 * hands that show what to do. The ControlPanel holds the state; BoxMount reads it in each frame to
 * choose between the hint for pulling and those for pressing. The places for rest and work are
 * children of the mounting node, so they follow the top edge together with the box.
 */
#include "scenes/tireservice/layout.h"

namespace TireHall {
namespace {

constexpr int kOrder = 300;
// From the top of the view to the handle, which is the box's origin.
constexpr Vec2 kRest{0, -1.3f};
constexpr Vec2 kWork{0, -4.9f};
// The keys sit above the box's origin. At rest their centres are 2.3 and 0.75 above the view's top
// edge; at work they are 1.3 and 2.85 below it.
constexpr Vec2 kUpButton{0, 3.6f};
constexpr Vec2 kDownButton{0, 2.05f};

// Holds the box at the top of the view, and lets only that hint be seen which is of use now.
class BoxMount final : public Component {
 public:
  Ref<Camera> camera;
  Ref<ControlPanel> box;
  Ref<Node> pullHint;
  Ref<Node> pressHints;

 private:
  void OnFrame() override {
    using enum ControlPanel::ControlState;
    // Set in each frame, so the box keeps to the edge when the camera's view changes.
    GetNode().SetY(camera->View().max.y);
    // A key counts as pressed while its pressed look is shown, and the press hints give way for
    // that time.
    const bool pressed = box->imageButtonPressUp->IsShown() || box->imageButtonPressDown->IsShown();
    // In a state other than tryTurnOn and on, both groups of hints are hidden.
    pullHint->SetShown(box->State() == tryTurnOn);
    pressHints->SetShown(box->State() == on && !pressed);
  }
};

Collider& AddKey(Node& box, std::string name, std::string_view picture, Vec2 position) {
  Node& key = AddSprite(box, std::move(name), picture, position, kOrder + 1).GetNode();
  auto& area = key.Add<Collider>(Outline::Box({2.2f, kLeastButtonSize}));
  // A key takes no touch until this flag is set through the collider that is returned.
  area.pickable = false;
  return area;
}

Node& AddPressedLook(Collider& key) {
  return AddSprite(key.GetNode(), "Pressed", "tireservice/key_pressed", {}, kOrder + 2).GetNode().Hide();
}

// The hand is hidden inside a group that is hidden too. BoxMount shows just the group, so the
// hand's own node has to be shown as well before it can be seen.
Node& AddPressHint(Node& hints, std::string name, Vec2 key) {
  return AddHintHand(hints.Child(std::move(name), key + Vec2{0.3f, -0.1f})).GetNode().Hide();
}

FingerSwipe& AddPullHint(Node& node, const ControlPanel& box) {
  auto& hint = node.Add<FingerSwipe>();
  AddSprite(node, "Hand", "common/hand", kRest, Order::kHints);
  // Reads two places from the box, so AddControlBox must set them before it calls this.
  hint.startPosition = box.startPoint;
  hint.targetPositionSwipe = box.positionForWork;
  return hint;
}

}  // namespace

ControlPanel& AddControlBox(Node& node, const std::string& color, Camera& camera) {
  Node& body = node.Child("Box", kRest);
  auto& box = AddTappable<ControlPanel>(body, "tireservice/box_" + color, kOrder);
  box.startPoint = node.Child("Rest", kRest);
  box.positionForWork = node.Child("Work", kWork);
  box.col1 = AddKey(body, "Up", "common/button_up", kUpButton);
  box.col2 = AddKey(body, "Down", "common/button_down", kDownButton);
  box.imageButtonPressUp = AddPressedLook(*box.col1);
  box.imageButtonPressDown = AddPressedLook(*box.col2);
  box.SignalLight = AddSprite(body, "Light", "tireservice/light_red", {0, 0.9f}, kOrder + 1);
  // The red picture is taken from the light as it was built, so the light has to come first and
  // start red.
  box.redColorLight = box.SignalLight->picture;
  box.greenColorLight = Picture::Named("tireservice/light_green");
  box.greenLight = AddSprite(body, "Glow", "common/glow", {0, 0.2f}, kOrder - 1).GetNode().SetScale(1.5f).Hide();

  auto& mount = node.Add<BoxMount>();
  mount.camera = camera;
  mount.box = box;
  // The pull hint hangs on the mounting node and does not follow the box; the press hints hang on
  // the body and travel with its keys.
  mount.pullHint = node.Child("PullHint").Hide();
  mount.pressHints = body.Child("PressHints").Hide();
  box.finger = AddPullHint(*mount.pullHint, box);
  box.helpFingerTop = AddPressHint(*mount.pressHints, "UpHint", kUpButton);
  box.helpFingerBottom = AddPressHint(*mount.pressHints, "DownHint", kDownButton);
  return box;
}

}  // namespace TireHall
