/*
 * Builds the engine bay: the car's nose, six parts with lights, a panel of new parts, a bin, two
 * bottles, puzzle buttons and effects, all joined by one BrokenMotorManager. The table kParts
 * feeds both the bay and the panel, so names and order agree between them. The panel, the bin and
 * the bottle board start out of view and are given a shown and a hidden place. NextDrag reads the
 * manager to guide the hint's hand. AddHood stands apart and adds one hood at each call.
 */
#include "scenes/workshop/engine_view.h"

#include "platform/ui/builders.h"
#include "scenes/common/buttons.h"
#include "scenes/common/drag_hint.h"
#include "scenes/common/effects.h"
#include "scenes/workshop/fittings.h"

using Workshop::BrokenMotorManager;
using Workshop::WaterOilManager;

namespace {

// Sort orders. The parts lie at 0, and at 2 while they are dragged.
enum Layer {
  // Names without a number count on from the one before, so kPaint is -9, kBay -8, kLights -7 and
  // kUnderHood 5. Putting a new name in between shifts those after it, up to the next number.
  kBehindCar = -10,
  kPaint,
  kBay,
  kLights,
  kBin = 1,
  kMarks = 3,
  kUnderHood,
  kHood = 6,
  kPanel = 20,
  kCarried = 30
};

// Beyond the edge of the widest window.
constexpr float kOffStageX = 14.5f;

// One row for each engine part. The name is also the end of its picture paths, the name of its
// node in the bay and of its button, and the ID by which the two are matched, so it can't be
// changed in one place alone.
struct Part {
  const char* name;
  Vec2 place;
  // A pointer to a member: it tells which picture field of NewDetail belongs to this part.
  Picture NewDetail::*carried;
};

constexpr Part kParts[] = {
    {"motor", {0, 0.9f}, &NewDetail::motor},          {"battery", {-3.8f, 1.25f}, &NewDetail::battery},
    {"filter1", {3.8f, 1.2f}, &NewDetail::filter_1},  {"filter2", {4.15f, -1.1f}, &NewDetail::filter_2},
    {"water1", {-4.15f, -1.1f}, &NewDetail::water_1}, {"water2", {0, -1.62f}, &NewDetail::water_2},
};

// The look goes in front of the name: the battery with "broken_" gives
// workshop/parts/broken_battery.
std::string PictureOf(const Part& part, const std::string& look = "") { return "workshop/parts/" + look + part.name; }

void AddParts(Node& view, BrokenMotorManager& engine) {
  Node& parts = view.Child("Parts");
  Node& lights = view.Child("Lights");
  // A single hidden node serves for whichever new part is being carried, so it holds the pictures
  // of all six.
  Node& carried = view.Child("NewPart").Hide();
  carried.Add<Sprite>().sortOrder = kCarried;
  engine.newDetail = carried.Add<NewDetail>();

  for (const Part& part : kParts) {
    auto& detail = AddTappable<DetailController>(parts.Child(part.name, part.place), PictureOf(part));
    detail.detailName = part.name;
    // Runs from right to left: the picture goes into the field of the shared NewDetail that the
    // row points to, then into the detail itself. For this, engine.newDetail must be set already.
    detail.newDetail = *engine.newDetail.*part.carried = Picture::Named(PictureOf(part));
    detail.brokenDetail = Picture::Named(PictureOf(part, "broken_"));
    // This list and the two for the lights grow together, so that one index means the same part in
    // all three. The light's sprite starts without a picture; the picture to give it waits in the
    // third list.
    engine.details.push_back(detail);
    engine.lightBrokenDetailSpriteRenderer.push_back(AddSprite(lights, part.name, "", part.place, kLights));
    engine.lightBrokenDetailImage.push_back(Picture::Named(PictureOf(part, "light_")));
  }
}

Trashcan& AddBin(Node& view) {
  auto& bin = AddSprite(view, "Bin", "workshop/bin", {kOffStageX, -1.5f}, kBin).GetNode().Add<Trashcan>();
  bin.VisiblePosition = view.Child("BinShown", {7.55f, -1.5f});
  // Copied from where the bin starts, so changing the starting place changes the hidden place too.
  bin.InvisiblePosition = view.Child("BinHidden", bin.GetNode().Position());
  return bin;
}

// In canvas units; the buttons' slots count from the panel's node.
void AddPartPanel(Node& view, BrokenMotorManager& engine) {
  // Only the y changes when the panel comes in, from 900 down to 372. The x stays at -410, and the
  // board's own offset of 410 brings its picture back to the middle.
  constexpr Vec2 kHidden{-410, 900};
  constexpr Vec2 kButtonSize{204, 202};
  Node& canvas = AddWorldCanvas(view, ui::Canvas::kDesignSize, kPanel);
  Node& board = ui::AddBox(canvas, "PartPanel", ui::Centred(kHidden));
  ui::AddImage(board, "Board", "workshop/part_board", ui::Centred({410, 100}));
  auto& panel = board.Add<PanelController>();
  panel.panelRectTransform = ui::BoxOf(board);
  panel.Vertical = true;
  panel.yInvisiblePosition = kHidden.y;
  panel.yVisiblePosition = 372;
  engine.panel = panel;

  // Goes through the rows in the same order as AddParts, which keeps buttons and details in step.
  for (const Part& part : kParts) {
    Node& node = ui::AddImage(board, part.name, "workshop/part_button").GetNode();
    ui::AddImage(node, "Icon", PictureOf(part), ui::Centred({0, 4}, {166, 156})).keepsAspect = true;
    node.Add<Collider>(Outline::Box(kButtonSize)).priority = kPanel;
    auto& button = node.Add<ChooseDetail>();
    // The size before the push is the button's own index: 0 for the motor, 5 for the second water
    // part. This holds as long as the list starts empty.
    button.buttonID = static_cast<int>(engine.buttons.size());
    // Must equal the detail's name exactly, as this text links the button with its place in the
    // bay.
    button.DetailID = part.name;
    engine.buttons.push_back(button);
  }
  // The buttons are picked in the world, like the parts they offer.
  for (ui::Visual* visual : board.AllBelow<ui::Visual>()) visual->blocksTouches = false;
}

// Water goes in the upper half of the panel and oil in the lower, at equal distances from its
// middle. As a child of the panel, a bottle comes in and leaves with it.
OilWaterController& AddBottle(Node& panel, WaterOil type) {
  const bool water = type == WaterOil::water;
  Node& node = panel.Child(water ? "Water" : "Oil", {0, water ? 1.24f : -1.24f});
  // The scales are the manager's own constants, so a bottle's size is to be changed there and not
  // here.
  node.SetScale(water ? WaterOilManager::kWaterScale : WaterOilManager::kOilScale);
  node.Add<Sprite>(water ? "workshop/bottle_water" : "workshop/bottle_oil", kCarried);
  AddTouchArea(node, 4);
  auto& bottle = node.Add<OilWaterController>();
  bottle.type = type;
  return bottle;
}

// Puts a mark where a bottle has to be brought. It starts hidden, and its being shown has a
// meaning: NextDrag takes it as the sign that this bottle is due.
Node& AddMark(Node& view, std::string name, std::string_view picture, Vec3 filler) {
  Node& mark = AddSprite(view, std::move(name), picture, filler, kMarks).GetNode().Hide();
  mark.Add<Sway>().growth = 0.07f;
  return mark;
}

WaterOilManager& AddRefill(Node& view) {
  auto& refill = view.Child("Refill").Add<WaterOilManager>();
  Node& panel = AddSprite(view, "BottlePanel", "workshop/bottle_board", {kOffStageX, 0.6f}, kPanel).GetNode();
  refill.waterOilPanel = panel;
  refill.visiblePositionWaterOilPanel = view.Child("BottlePanelShown", {7.55f, 0.6f});
  // Taken from the panel's starting place off stage, which the panel must still have at this
  // point.
  refill.invisiblePositionWaterOilPanel = view.Child("BottlePanelHidden", panel.Position());
  refill.newWater = AddBottle(panel, WaterOil::water);
  refill.newOil = AddBottle(panel, WaterOil::oil);

  // Both places must be set before the marks are added below, since AddMark puts them there.
  // NextDrag uses them as the goals for the bottles.
  refill.startWaterPosition = {-2.25f, -1.6f};
  refill.startOilPosition = {2.25f, -1.6f};
  // It is the filler that is hidden, while the manager gets the rig inside it. Showing the rig's
  // own node would not be enough; its parent has to be shown as well.
  refill.water = view.Child("WaterFiller").Hide().Child("WaterPour").Add<Rig>("bottle", kCarried - 1);
  refill.oil = view.Child("OilFiller").Hide().Child("OilPour").Add<Rig>("bottle", kCarried - 1).SetSkin("Oil");
  refill.imageWater = AddMark(view, "WaterMark", "workshop/mark_water", refill.startWaterPosition);
  refill.imageOil = AddMark(view, "OilMark", "workshop/mark_oil", refill.startOilPosition);
  refill.HideOilWaterBottles = view.Child("LiftHeight", {0, 9.5f});
  return refill;
}

// The sparks don't start by being shown, so they need a call to play. They are sorted one above
// the hood, which therefore never covers them.
Particles& AddSparks(Node& view, Vec2 position) {
  const ParticleStyle style{.pictures = {"common/sparkle"},
                            .colors = {Color::FromHex(0xffe680), Color::FromHex(0xffc93c), kWhite},
                            .rate = 16,
                            .lifetime = {0.5f, 0.9f},
                            .area = {1.2f, 0.1f},
                            .speed = {2.5f, 4.5f},
                            .spread = 100,
                            .gravity = 9,
                            .spin = {-200, 200},
                            .size = 0.55f,
                            .playsWhenShown = false};
  return view.Child("Sparks", position).Add<Particles>(style, kHood + 1);
}

// The narrator is silent at this step, so a hand points from the start.
SpriteTouchHandler& AddPuzzleButton(Node& view, std::string name, std::string_view picture, Vec2 position) {
  auto& button = AddFixButton(view, std::move(name), picture, position);
  // Both are there before the hood has opened, and must not show through it.
  button.GetNode().Get<Sprite>()->sortOrder = kUnderHood;
  AddHintHand(button.GetNode().Child("Hand", {0.35f, -0.45f}), {}, kUnderHood + 1);
  return button;
}

// The order of the checks is the order of the hints: a refill mark that is shown comes before any
// part, and water before oil. Among the parts, the first in the order of kParts that wants a drag
// wins. With nothing to do it returns no drag.
std::optional<WantedDrag> NextDrag(const BrokenMotorManager& engine) {
  const auto& refill = *engine.waterOilManager;
  if (refill.imageWater->IsShown()) return WantedDrag{refill.newWater->GetNode().Position(), refill.startWaterPosition};
  if (refill.imageOil->IsShown()) return WantedDrag{refill.newOil->GetNode().Position(), refill.startOilPosition};
  for (const auto& part : engine.details) {
    if (!part->PlayPazleGame()) continue;
    // A false Hide() means that the old part is still in its place, so it has to go to the bin
    // before the new one is fetched.
    if (!part->Hide()) return WantedDrag{part->StartPosition(), engine.trashcan->GetNode().Position()};
    // Looks up the button by the part's name and reads it at once, so the panel must have a node
    // of that name. AddPartPanel makes one for each row.
    return WantedDrag{engine.panel->GetNode().Find(part->DetailName())->Position(), part->StartPosition()};
  }
  return std::nullopt;
}

}  // namespace

BrokenMotorManager& BuildEngineView(Node& view) {
  AddBackdrop(view, "workshop/hall");
  AddSprite(view, "Tires", "workshop/nose_shadow", {}, kBehindCar);
  AddSprite(view, "Windshield", "workshop/windshield", {}, kBehindCar);
  AddSprite(view, "Bay", "workshop/bay", {}, kBay);

  auto& engine = view.Child("Engine").Add<BrokenMotorManager>();
  engine.self = view;
  // Comes before the panel, and both append to the manager's lists, so the manager must be fresh
  // when they run.
  AddParts(view, engine);
  AddPartPanel(view, engine);
  engine.trashcan = AddBin(view);
  engine.waterOilManager = AddRefill(view);
  engine.fixMotor = AddPuzzleButton(view, "CogwheelButton", "workshop/button_cogwheels", {2.1f, 0.1f});
  engine.fixWire = AddPuzzleButton(view, "WireButton", "workshop/button_wires", {-2.2f, 0.3f});
  engine.smoke = AddEngineSmoke(view, {0, 2}, kHood + 1);
  engine.sparks_rain = AddSparks(view, {-3.8f, 2});
  engine.stars = AddStars(view, {0, 1});
  engine.wellDone = AddSparkles(view, {}, {11, 5});
  // The hint keeps a reference to the engine, and NextDrag follows its refill, bin, panel and
  // details, so these are all assigned first.
  AddDragHint(view, [&engine] { return NextDrag(engine); });

  // Small enough to stand between the car's nose and the left edge of a 4:3 or 16:9 window.
  Node& mechanic = view.Child("Mechanic", {-7.7f, -4.1f}).SetScale(0.56f);
  // The shadow is sorted at -7 and the mechanic at 1, which puts the shadow behind him and also
  // behind the engine's parts at 0.
  AddShadow(mechanic, 2.4f, kLights);
  AddCharacter(mechanic, "Mechanic", kBin);
  // Dereferences the stars, so they must have been added by now.
  mechanic.Add<Reaction>(*engine.stars, "Happy", "Idle");
  return engine;
}

// Adds a hidden nose and hood in one paint and returns the animator that opens and closes the
// hood. It is called once for each car, so the engine view holds several at the same spot and
// should show only the present car's.
Animator& AddHood(Node& engineView, Color paint) {
  // The node's origin is the hinge, so that the hood's rig is placed from there. The nose is moved
  // back by the same amount, which lands it on the view's origin.
  constexpr Vec2 kHinge{0, 3};
  Node& hood = engineView.Child("Hood", kHinge).Hide();
  AddSprite(hood, "Nose", "workshop/nose", -kHinge, kPaint).color = paint;
  hood.Add<Rig>("hood", kHood).color = paint;
  // The triggers are in lower case, unlike the states that they enter. Shut is named first and has
  // no trigger, so neither of the two leads back to it.
  return hood.Add<Animator>()
      .Once("Shut")
      .Once("Open")
      .Once("Close")
      .WhenTriggered("open", "Open")
      .WhenTriggered("close", "Close");
}
