/*
 * Builds the shelf with the jack and the compressor, their control boxes, the gauge, and the pale
 * images that show where a tool goes. The shelf and the gauge start above the view, each with one
 * marker for its shown place and one for its hidden place. A tool is not a child of the shelf, but
 * returns to a slot marker that is, and its handler is listed both with the shelf and in the flow.
 */
#include "scenes/tireservice/layout.h"

namespace TireHall {
namespace {

constexpr float kShownY = 3.3f;
constexpr float kHiddenY = 9.2f;
constexpr float kJackSlot = -1.9f;
constexpr float kCompressorSlot = 1.3f;
constexpr Vec2 kJackPlace{0.7f, kGround + 0.3f};
constexpr float kCompressorY = kGround + 0.35f;

Panel& AddHangingPanel(Node& screen, const std::string& name, std::string_view picture) {
  auto& panel = AddSprite(screen, name, picture, {0, kHiddenY}, kBoardOrder).GetNode().Add<Panel>();
  // Both markers belong to the screen and not to the panel, or they would move away together with
  // it.
  panel.showPosition = screen.Child(name + "Shown", {0, kShownY});
  panel.hidePosition = screen.Child(name + "Hidden", {0, kHiddenY});
  return panel;
}

// Gives a tool its touch area and its slot. It needs flow.toolsPanel, and the tool's name must be
// set, as the slot is named after it.
SpriteTouchHandler& PutOnShelf(Node& tool, TireServiceFlow& flow, float slot) {
  // The shelf starts at x 0 and kHiddenY, so this puts the tool right over its slot: the jack
  // begins at (-1.9, 9.2).
  tool.SetLocalPosition({slot, kHiddenY});
  tool.Add<Collider>(Outline::Box({2.7f, 2})).priority = kToolOrder;
  auto& handler = tool.Add<SpriteTouchHandler>();
  // The slot is a child of the shelf, so the place to return to moves with the shelf.
  handler.ReturnPosition = flow.toolsPanel->GetNode().Child(tool.name + "Slot", {slot, 0});
  handler.speed = 16;
  flow.toolsPanel->panelItems.push_back(handler);
  flow.controllers.push_back(handler);
  return handler;
}

// A pale copy of the tool in a glow, and a hand that shows the way there from the shelf.
void AddHelpImage(TireServiceFlow& flow, std::string name, std::string_view picture, Vec2 place, float slot,
                  float facing = 1) {
  Node& image = flow.helpImageManager->GetNode().Child(std::move(name), place).SetScale({facing, 1}).Hide();
  AddSprite(image, "Glow", "common/glow", {}, kBoardOrder - 2).GetNode().SetScale(1.9f).Add<Sway>().growth = 0.12f;
  AddSprite(image, "Ghost", picture, {}, kBoardOrder - 1).color = kWhite.WithAlpha(0.55f);
  // For the jack at (0.7, -3.4) with its slot at -1.9, the way is (2.6, -6.7), measured from the
  // shelf when it is shown.
  const Vec2 way = place - Vec2{slot, kShownY};
  // The hand starts back along the way, at the slot. When the image is mirrored, the start's x is
  // negated and the hand is mirrored once more; the two mirrorings cancel out, so the hand looks
  // and moves as it does in an image that is not mirrored.
  AddHintHand(image.Child("Hand", -way * Vec2{facing, 1}).SetScale({facing, 1}), way);
  flow.helpImageManager->images.push_back(image);
}

void AddJack(Node& screen, TireServiceFlow& flow) {
  Node& node = screen.Child("jack");
  node.Add<Sprite>("tireservice/jack", kToolOrder);
  auto& jack = node.Add<Jack>();
  jack.handler = PutOnShelf(node, flow, kJackSlot);
  // The y given here does not last: BoxMount sets it to the top of the camera's view in each
  // frame. Only the x places the box.
  jack.controlPanel = AddControlBox(screen.Child("JackControls", {6.7f, 5}), "red", *flow.mainCamera);

  // Scaled, so that the rams rise just as far as the sill above them, and in the same time.
  constexpr float kSillRise = 0.57f;
  // A move of kTravel2 inside the scaled node comes out as kSillRise. The pictures are scaled by
  // the inverse to keep their size: if the travel were 1.14, the node would have 0.5 and each
  // picture 2.
  constexpr float kScale = kSillRise / Jack::kTravel2;
  Node& rams = node.Child("Rams").SetScale(kScale);
  jack.element_1 = AddSprite(rams, "Ram", "tireservice/jack_ram", {}, kToolOrder - 1).GetNode().SetScale(1 / kScale);
  jack.element_2 =
      AddSprite(rams, "Saddle", "tireservice/jack_saddle", {}, kToolOrder - 2).GetNode().SetScale(1 / kScale);
  jack.speed = 0.89f;

  flow.jack = jack;
  flow.jackControlPanel = jack.controlPanel;
  AddHelpImage(flow, "jack_rightSide", "tireservice/jack", kJackPlace, kJackSlot);
  // The same slot, but with the place mirrored to x -0.7 for the other side.
  AddHelpImage(flow, "jack_leftSide", "tireservice/jack", kJackPlace * Vec2{-1, 1}, kJackSlot);
}

TireService_2::Manometer& AddGauge(Node& screen) {
  Panel& panel = AddHangingPanel(screen, "Gauge", "tireservice/gauge");
  auto& gauge = panel.GetNode().Add<TireService_2::Manometer>();
  gauge.panel = panel;
  // Mirrored, so that more pressure turns the needle clockwise.
  gauge.arrow = panel.GetNode().Child("Dial").SetScale({-1, 1}).Child("Needle");
  gauge.arrow->Add<Rig>("gauge_needle", kBoardOrder + 1);
  gauge.arrowTremble = gauge.arrow->Add<Animator>().Loop("Tremble");
  gauge.step = 0.5f;
  return gauge;
}

void AddCompressor(Node& screen, TireServiceFlow& flow) {
  Node& node = screen.Child("compressor");
  auto& compressor = node.Add<TireService_2::Compressor>();
  compressor.compressorSkeleton = node.Add<Rig>("compressor", kToolOrder);
  PutOnShelf(node, flow, kCompressorSlot);
  compressor.controlPanel = AddControlBox(screen.Child("CompressorControls", {-4.8f, 5}), "blue", *flow.mainCamera);
  compressor.manometer = AddGauge(screen);
  flow.compressor = compressor;
  flow.compressorControlPanel = compressor.controlPanel;

  // It stands beyond the wheel, with its hose towards it.
  constexpr float kFromMiddle = ServiceCar::kFrontWheel.x + 2.25f;
  // A facing of 1 puts the compressor left of the middle, and -1 puts it on the right and mirrors
  // its picture. One side's front wheel shares its place with the other side's back wheel.
  const std::pair<std::string, float> facings[] = {
      {"leftSide_frontWheel", 1}, {"leftSide_backWheel", -1}, {"rightSide_frontWheel", -1}, {"rightSide_backWheel", 1}};
  for (const auto& [wheel, facing] : facings) {
    AddHelpImage(flow, "compressor_" + wheel, "tireservice/compressor", {-facing * kFromMiddle, kCompressorY},
                 kCompressorSlot, facing);
  }
}

}  // namespace

void AddTools(Node& screen, TireServiceFlow& flow) {
  // The shelf comes first, since PutOnShelf hangs the slots on it. The flow's main camera and help
  // image manager must be set by now too.
  flow.toolsPanel = AddHangingPanel(screen, "Shelf", "tireservice/shelf");
  AddJack(screen, flow);
  AddCompressor(screen, flow);
}

}  // namespace TireHall
