#include <fmt/core.h>

#include <array>
#include <cmath>
#include <optional>

#include "platform/motion/ease.h"
#include "platform/scene/clock.h"
#include "scenes/workshop/puzzle_views.h"
#include "scenes/workshop/puzzles/workbench.h"

namespace {

using Workshop::CogwheelManager;

enum Layer { kBoard, kSeat, kWheel = 10, kAxis, kSpare };

struct Wheel {
  int teeth;
  Color color;
  float trayScale;
  float trayY;
};

// By size. All teeth are alike, so a wheel's radius goes by their number, and meshing axes lie the sum of two apart.
constexpr float kRadiusPerTooth = 0.125f;
constexpr std::array<Wheel, 5> kWheels{{{18, Color::FromHex(0xf0483e), 0.42f, 3.3f},
                                        {15, Color::FromHex(0x3f9bf0), 0.43f, 1.22f},
                                        {10, Color::FromHex(0xffc93c), 0.52f, -0.58f},
                                        {8, Color::FromHex(0x5fc94e), 0.54f, -2.12f},
                                        {0, Color::FromHex(0x9aa5bd), 0.7f, -3.5f}}};
constexpr float kTrayX = 7.45f;
// The axes and their wheels stand on it.
constexpr char kGearbox[] = "workshop/puzzles/gearbox";

std::string NameOf(int size) { return fmt::format("cogwheel_{}", size); }
std::string PictureOf(int size) { return "workshop/puzzles/" + NameOf(size); }
float RadiusOf(int size) { return kRadiusPerTooth * static_cast<float>(kWheels.at(size).teeth); }

// Small in the tray and full size away from it. Were the node itself scaled, a spare would be back long before it had
// finished shrinking, and refuse the finger all that time.
class SpareLook final : public Sprite {
 public:
  explicit SpareLook(int size) : Sprite(PictureOf(size), kSpare), wheel_(kWheels.at(size)) {}

  void Draw(const Painter& painter) override {
    const float away = Clamp01(FlatDistance(GetNode().LocalPosition(), {kTrayX, wheel_.trayY}) / 3);
    const float scale = Lerp(wheel_.trayScale, 1.0f, away * away);
    Sprite::Draw(painter.Transformed(Affine::From({}, 0, {scale, scale})));
  }

 private:
  Wheel wheel_;
};

// Carries a faint spare from the tray to the axis that wants it, over and over.
class NextMoveHint final : public Component {
 public:
  Ref<CogwheelManager> puzzle;
  Ref<Node> hand;
  Ref<Sprite> load;

 private:
  static constexpr float kSeconds = 2.4f;

  void OnEnabled() override {
    time_ = 0;
    OnFrame();
  }

  void OnFrame() override {
    const AxisController* axis = puzzle->NextAxis();
    hand->SetShown(axis != nullptr);
    if (!axis) return;
    time_ = std::fmod(time_ + Clock::Delta(), kSeconds);
    const float way = ApplyEase(Ease::InOutSine, Clamp01(time_ / kSeconds * 1.5f - 0.25f));
    const Node& spare = puzzle->SpareFor(*axis)->GetNode();
    hand->SetPosition(Lerp(spare.Position(), axis->GetNode().Position(), way));
    load->picture = spare.Get<Sprite>()->picture;
    load->GetNode().SetScale(Lerp(0.4f, 1.0f, way));
  }

  float time_ = 0;
};

TorqueScript& AddWheel(Node& axis, int size) {
  Node& node = AddSprite(axis, NameOf(size), PictureOf(size), {}, kWheel).GetNode().Hide();
  auto& wheel = node.Add<TorqueScript>();
  wheel.CogQuantity = kWheels.at(size).teeth;
  if (wheel.CogQuantity > 0) wheel.point = node.Child("point", {RadiusOf(size), 0});
  return wheel;
}

AxisController& AddAxis(Node& level, int number, const Json& data) {
  const bool main = number == 1;
  const int intended = data["size"].Int();
  Node& node = level.Child(fmt::format("Axis{}", number), {data["x"].Float(), data["y"].Float()});
  node.Add<Sprite>(main ? "workshop/puzzles/motor_axis" : "workshop/puzzles/axis", kAxis);
  AddTouchArea(node);

  // Its colour and size tell a child which wheel goes here.
  Sprite& seat = AddSprite(node, "Seat", "workshop/puzzles/seat", {}, kSeat);
  seat.color = kWheels.at(intended).color;
  seat.GetNode().SetScale(2 * (RadiusOf(intended) - 0.17f) / seat.picture.Size().x);

  auto& axis = node.Add<AxisController>();
  axis.axisNumber = number;
  axis.mainAxis = main;
  axis.intended = NameOf(intended);
  for (int size = 0; size < std::ssize(kWheels); ++size) axis.list.emplace_back(AddWheel(node, size));
  return axis;
}

// The axes are listed in drive order, the motor's first.
void BuildLevel(Node& level, const Json& data) {
  auto& info = level.Add<LevelInfoCogwheel>();
  int number = 0;
  for (const Json& axis : data["axes"].Items()) info.axis.emplace_back(AddAxis(level, ++number, axis));
}

// What the rules make of a wheel of that size.
const CogwheelManager::Size& RuleOf(int size) { return CogwheelManager::kSizes.at(size); }

struct Seat {
  Vec2 place;
  int size;
};

std::optional<LevelFault> ReadSeat(const Json& data, const std::string& field, Seat& seat) {
  for (const char* coordinate : {"x", "y"}) {
    if (!data[coordinate].IsNumber() || !std::isfinite(data[coordinate].Float()))
      return LevelFault{field + "." + coordinate, "is not a number"};
  }
  const Json size = data["size"];
  // The blank wheel has no teeth, and would never turn.
  if (!size.IsInteger() || size.Long() < 0 || size.Long() >= std::ssize(kWheels) || kWheels.at(size.Int()).teeth == 0)
    return LevelFault{field + ".size", fmt::format("is {}, not a wheel size from 0 to 3", Quoted(size))};
  seat = {{data["x"].Float(), data["y"].Float()}, size.Int()};
  const Vec2 room = Picture::Named(kGearbox).Size() / 2 - Vec2{RadiusOf(seat.size), RadiusOf(seat.size)};
  if (std::abs(seat.place.x) > room.x || std::abs(seat.place.y) > room.y)
    return LevelFault{field, "puts its wheel outside the gearbox"};
  return std::nullopt;
}

// As the rules would refuse the drop of either wheel, whether the other axis is bare yet or not.
bool InTheWay(const Seat& a, const Seat& b) {
  const float distance = Distance(a.place, b.place);
  const auto room = [&](const Seat& dropped, const Seat& other) {
    return distance - RuleOf(dropped.size).radiusJoin -
           std::max(RuleOf(other.size).radiusJoin, CogwheelManager::axisRadius);
  };
  return room(a, b) < 0 || room(b, a) < 0;
}

bool Meshes(const Seat& a, const Seat& b) {
  const float distance = Distance(a.place, b.place);
  return distance > 0 && distance < RuleOf(a.size).cogwheelRadius + RuleOf(b.size).cogwheelRadius;
}

// The level can be finished with the wheels its seats ask for: each sits clear of the others, within the gearbox, and
// meshes with one before it, so that the motor's drive reaches it.
std::optional<LevelFault> CheckLevel(const Json& data) {
  if (!data.IsObject()) return LevelFault{"", "is not an object"};
  const std::vector<Json> axes = data["axes"].Items();
  if (axes.empty()) return LevelFault{"axes", "holds no axis"};
  std::vector<Seat> seats(axes.size());
  for (size_t index = 0; index < axes.size(); ++index) {
    const std::string field = fmt::format("axes[{}]", index);
    if (auto fault = ReadSeat(axes[index], field, seats[index])) return fault;
    bool driven = index == 0;
    for (size_t other = 0; other < index; ++other) {
      if (InTheWay(seats[index], seats[other]))
        return LevelFault{field, fmt::format("is in the way of axes[{}]", other)};
      driven = driven || Meshes(seats[index], seats[other]);
    }
    if (!driven) return LevelFault{field, "meshes with no axis before it, so its wheel would never turn"};
  }
  return std::nullopt;
}

CogwheelController& AddSpare(Node& tray, int size) {
  const Wheel& wheel = kWheels.at(size);
  Node& node = tray.Child(NameOf(size), {kTrayX, wheel.trayY});
  const float radius = node.Add<SpareLook>(size).picture.Size().x / 2 * wheel.trayScale;
  node.Add<Collider>(Outline::Circle(std::max(radius, 0.6f) + 0.08f));
  auto& spare = node.Add<CogwheelController>();
  spare.speed = 22;
  return spare;
}

Node& AddHint(Node& view, CogwheelManager& puzzle) {
  Node& node = view.Child("CogwheelHint").Hide();
  auto& hint = node.Add<NextMoveHint>();
  hint.puzzle = puzzle;
  hint.hand = AddSprite(node, "Hand", "common/hand", {}, Order::kHints).GetNode();
  hint.load = AddSprite(*hint.hand, "Load", "", {}, Order::kHints - 1);
  hint.load->color.a = 0.55f;
  return node;
}

}  // namespace

CogwheelView BuildCogwheelView(Node& view) {
  auto& puzzle = view.Child("CogwheelManager").Add<CogwheelManager>();
  puzzle.self = view;
  puzzle.Speed = 35;
  puzzle.levels = LoadLevels("cogwheels", CheckLevel, BuildLevel);
  puzzle.levelPosition = AddSprite(view, "Gearbox", kGearbox, {}, kBoard).GetNode();
  puzzle.wellDone = AddConfetti(view);
  puzzle.stars = AddStars(view);
  AddWorkbench(view, puzzle.Solved);

  Node& tray = view.Child("Tray");
  AddSprite(tray, "Box", "workshop/puzzles/tray", {kTrayX, 0}, kBoard);
  for (int size = 0; size < std::ssize(kWheels); ++size) puzzle.cogwheelsControllers.emplace_back(AddSpare(tray, size));
  return {puzzle, AddHint(view, puzzle)};
}
