// Draws a rig's animations as a contact sheet, one row each, so that an artist can check the joints.

#include <fmt/core.h>

#include <set>

#include "platform/motion/rig.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/storage/files.h"
#include "support/harness.h"

namespace {

constexpr int kColumns = 7;
constexpr float kLongestCellPixels = 280;

struct Request {
  std::string rig;
  std::string output;
  std::string skin = "default";
  std::vector<std::string> animations;
};

struct Cell {
  // Not owned: the rig belongs to its node in the scene.
  Rig* rig;
  std::string caption;
};

class Caption : public Drawable {
 public:
  Caption(std::string text, Rect pixels) : text_(std::move(text)), pixels_(pixels) {}

  Space DrawsIn() const override { return Space::Screen; }
  void Draw(const Painter& painter) override {
    painter.DrawText(text_, {.size = 15, .color = kBlack, .align = {0.5f, 1}}, pixels_);
  }

 private:
  std::string text_;
  Rect pixels_;
};

// Needs at least the rig and the output name, which main checks beforehand. With no animation
// named it takes all that the rig has, so the list stays empty only for a rig without animations.
Request ReadArguments(const std::vector<std::string>& arguments) {
  Request request{arguments[0], arguments[1]};
  for (size_t i = 2; i < arguments.size(); ++i) {
    if (arguments[i] == "--skin" && i + 1 < arguments.size()) {
      request.skin = arguments[++i];
    } else {
      request.animations.push_back(arguments[i]);
    }
  }
  if (request.animations.empty()) {
    for (const RigAnimation& each : RigData::Named(request.rig)->animations) request.animations.push_back(each.name);
  }
  return request;
}

// Each cell gets a rig of its own, because all the poses appear in one screenshot and a rig holds
// one pose at a time.
std::vector<Cell> PoseCells(const Request& request) {
  const auto newRig = [&]() -> Rig& {
    return Stage::ActiveScene().Child("Pose").Add<Rig>(request.rig).SetSkin(request.skin);
  };
  if (request.animations.empty()) return {{&newRig(), "at rest"}};
  std::vector<Cell> cells;
  for (const std::string& animation : request.animations) {
    for (int column = 0; column < kColumns; ++column) {
      Rig& rig = newRig().Play(animation);
      // Dividing by 6 makes the last column the end of the animation: a length of 1.2 gives 0, 0.2
      // and so on up to 1.2.
      const float time = rig.Length(animation) * static_cast<float>(column) / (kColumns - 1);
      rig.Advance(time);
      cells.push_back({&rig, fmt::format("{} {:.2f}", animation, time)});
    }
  }
  return cells;
}

// Holds every pose, with a margin for the caption.
Rect CommonFrame(const std::vector<Cell>& cells) {
  // Starting from a small rectangle around the origin keeps the size above zero even when the rigs
  // have no extent, and LayOut divides by that size.
  Rect frame = Rect::Around({}, {0.1f, 0.1f});
  for (const Cell& cell : cells) {
    const Rect bounds = cell.rig->LocalBounds();
    frame = frame.Including(bounds.min).Including(bounds.max);
  }
  return {frame.min - frame.Size() * 0.03f, frame.max + frame.Size() * Vec2{0.03f, 0.12f}};
}

void LayOut(const std::vector<Cell>& cells) {
  const Rect frame = CommonFrame(cells);
  // The longer side of a cell gets 280 pixels. A frame of 4 by 2 units has 70 pixels per unit and
  // a cell of 280 by 140.
  const float pixelsPerUnit = kLongestCellPixels / std::max(frame.Size().x, frame.Size().y);
  const int count = static_cast<int>(cells.size());
  // Rounds up: 15 cells give 21 / 7 = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  for (int i = 0; i < count; ++i) {
    // Scene y grows upwards, so row 0 takes the highest place. With 3 rows, cell 8 lies in column
    // 1, one row above the bottom.
    const Vec2 corner =
        frame.Size() * Vec2{static_cast<float>(i % kColumns), static_cast<float>(rows - 1 - i / kColumns)};
    // Taking off frame.min puts the corner of the frame, rather than the origin of the rig, on the
    // corner of the cell.
    Node& node = cells[i].rig->GetNode().SetLocalPosition(corner - frame.min);
    node.Add<Caption>(cells[i].caption, Rect{corner * pixelsPerUnit, (corner + frame.Size()) * pixelsPerUnit});
  }

  const Vec2 sheet = frame.Size() * Vec2{static_cast<float>(std::min(count, kColumns)), static_cast<float>(rows)};
  Display::SetSize(static_cast<int>(sheet.x * pixelsPerUnit), static_cast<int>(sheet.y * pixelsPerUnit));
  auto& camera = Stage::ActiveScene().Child("Camera", sheet / 2).Add<Camera>();
  camera.halfHeight = sheet.y / 2;
  camera.keepsFrameInView = false;
  camera.clearColor = Color::FromHex(0xcfeaf7);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) {
    fmt::print(stderr, "usage: rig-sheet RIG OUT.png [--skin SKIN] [ANIMATION...]\n");
    return 2;
  }
  Harness harness;
  const Request request = ReadArguments({argv + 1, argv + argc});
  LayOut(PoseCells(request));
  Files::Write(request.output, Display::Screenshot().EncodePng());

  const std::vector<std::string> errors = harness.journal.Errors();
  // The set prints a message once however many cells logged it. The sheet has been written by now,
  // but errors still make the exit code 1.
  for (const std::string& error : std::set(errors.begin(), errors.end())) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? 0 : 1;
} catch (const FileError& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
