/*
 * Builds the piping sub-screen: the board, the lamp, the hint hand and the manager that is given
 * them all. BuildPipingView passes LoadLevels the checker from PipingLevel together with
 * BuildLevel, which reads the same signs and sets out one node per tile. A battery belongs to the
 * level it is drawn in, while a single lamp hangs on the view and each level just records where it
 * should stand.
 */
#include <fmt/core.h>

#include "platform/storage/text.h"
#include "scenes/workshop/puzzle_views.h"
#include "scenes/workshop/puzzles/piping_level.h"
#include "scenes/workshop/puzzles/workbench.h"

namespace {

using Workshop::PipingManager;
using namespace PipingLevel;

enum Layer { kBoard, kPlate, kWire, kGlow, kFitting };

// Shared by the board, the stars, the level position and the lamp position, so that they move
// together when it changes.
constexpr Vec3 kBoardCentre{1.2f, -0.4f};
constexpr int kMiddleColumn = kColumns / 2;
constexpr int kMiddleRow = kRows / 2;
constexpr float kTileSize = 2.2f;

Picture Art(std::string_view name) { return Picture::Named(ArtName(name)); }

// Turns golden under a tile that is right.
class Plate final : public Sprite {
 public:
  explicit Plate(PipingInfo& tile) : Sprite(Art("plate"), kPlate), tile_(tile) {}

 private:
  // Asked anew each frame, so the plate turns white again as soon as its tile is no longer right.
  void OnFrame() override { color = tile_->RightPosition() ? Color::FromHex(0xffe27a) : kWhite; }

  Ref<PipingInfo> tile_;
};

void AddTile(LevelInfo& level, std::string name, Vec3 position, const Sign& sign) {
  // The node starts at the angle of the solved picture, as its sign gives it.
  Node& node = AddSprite(level.GetNode(), std::move(name), "", position, kWire).GetNode().SetLocalAngle(sign.degrees);
  auto& tile = node.Add<PipingInfo>();
  tile.type = sign.type;
  level.pipingInfoList.emplace_back(tile);
  // The two ends stay fixed and get no plate, touch area or controller. They are in pipingInfoList
  // but not in pipingListControllers, so an index into one list does not fit the other.
  if (sign.type == PipingType::start_end) return;

  node.Child("Plate").Add<Plate>(tile);
  AddTouchArea(node, kTileSize);
  level.pipingListControllers.emplace_back(node.Add<PipingController>());
}

void AddBattery(Node& level, Vec3 position) {
  auto& sway = AddSprite(level, "Battery", "workshop/puzzles/battery", position, kFitting).GetNode().Add<Sway>();
  sway.growth = 0.025f;
}

// Counts on data that has passed PipingLevel::Check: a row or cell too few would make the at()
// calls below throw.
void BuildLevel(Node& node, const Json& data) {
  auto& level = node.Add<LevelInfo>();
  level.levelNumber = data["number"].Int();
  level.fon = Art(data["board"].Text());
  level.levelPosition = kBoardCentre;

  std::vector<std::vector<std::string>> cells;
  for (const Json& row : data["rows"].Items()) cells.push_back(Strings::Split(row.Text(), ' '));
  // Backwards, because the hint takes the last wrong tile and should start at the battery.
  for (int column = kColumns - 1; column >= 0; --column) {
    for (int row = kRows - 1; row >= 0; --row) {
      const auto sign = std::ranges::find(kSigns, cells.at(row).at(column), &Sign::text);
      if (sign == kSigns.end()) continue;
      // The middle cell lies at the level's origin. Rows count downwards while y grows upwards,
      // hence the reversed subtraction: row 0, column 0 gives (-2, 1) times 2.2, or (-4.4, 2.2).
      const Vec3 position = Vec3(column - kMiddleColumn, kMiddleRow - row) * kTileSize;
      AddTile(level, fmt::format("Tile{}{}", row, column), position, *sign);
      if (sign->text == kBatteryEnd) AddBattery(node, position);
      // Tile positions are relative to the level, but the lamp is a child of the view, so the
      // board's centre is added. A lamp end in row 1, column 4 puts it at (5.6, -0.4).
      if (sign->text == kLampEnd) level.lampPosition = kBoardCentre + position;
    }
  }
}

Lamp& AddLamp(Node& view) {
  Sprite& bulb = AddSprite(view, "Lamp", "workshop/puzzles/lamp_dark", {}, kFitting);
  Node& node = bulb.GetNode();
  Node& glow = AddSprite(node, "Glow", "common/glow", {0, 1}, kGlow).GetNode().SetScale(2.1f).Hide();
  auto& pulse = glow.Add<Sway>();
  pulse.seconds = 0.6f;
  pulse.growth = 0.1f;
  // The inner lambda is kept by the animator after this function has returned. It therefore refers
  // to the sprite and the glow node themselves and holds its own copy of the picture, which is
  // looked up once, here.
  const auto look = [&](std::string_view picture, bool shines) {
    return Action{&bulb, [&bulb, &glow, picture = Art(picture), shines] {
                    bulb.picture = picture;
                    glow.SetShown(shines);
                  }};
  };

  auto& lamp = node.Add<Lamp>();
  lamp.lampTransform = node;
  lamp.spark = AddSparkles(node, {0, 1}, {3, 3});
  lamp.spark->style.duration = 0;
  // Both states set the picture as well as the glow on entry, so neither depends on what the other
  // left behind.
  lamp.lampAnimator = node.Add<Animator>()
                          .Loop("Dark")
                          .Loop("Lit")
                          .WhenTriggered("Shine", "Lit")
                          .WhenTriggered("StopShine", "Dark")
                          .OnEnter("Dark", look("lamp_dark", false))
                          .OnEnter("Lit", look("lamp_lit", true));
  return lamp;
}

}  // namespace

PipingManager& BuildPipingView(Node& view) {
  auto& puzzle = view.Child("PipingManager").Add<PipingManager>();
  puzzle.self = view;
  puzzle.levels = LoadLevels("piping", PipingLevel::Check, BuildLevel);
  puzzle.fon = AddSprite(view, "Board", "", kBoardCentre, kBoard);
  puzzle.lamp = AddLamp(view);
  puzzle.pipe = Art("wire_straight");
  puzzle.angle = Art("wire_bend");
  puzzle.triangle = Art("wire_fork");
  puzzle.cross = Art("wire_cross");
  puzzle.start_end = Art("wire_end");
  puzzle.wellDone = AddConfetti(view);
  puzzle.stars = AddStars(view, kBoardCentre);
  AddWorkbench(view, puzzle.Solved);

  // The manager puts the hand's middle below the tile; its fingertip reaches back up.
  puzzle.fingerPipingTouch = view.Child("PipingHint").Hide();
  AddHintHand(puzzle.fingerPipingTouch->Child("Hand", {-0.2f, 0.6f}));
  return puzzle;
}
