#include <map>

#include "game/shell/input/button_controller.h"
#include "platform/input/collider.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/clock.h"
#include "platform/ui/controls/control.h"
#include "play/whole_game_test.h"

namespace {

// In pixels at 1280x720, for the fingers of a child of three.
constexpr float kLeastButton = 110;
constexpr float kLeastThing = 80;
// Below a button, where the wrists rest.
constexpr float kLeastRoomBelowButton = 70;
// Half a home button's width around it, which leaves the game at once: a finger meant for a neighbour misses it.
constexpr float kRoomAroundHome = 56;
// Degrees from upright within which a button counts as standing; a sway tilts its corners down only for a moment.
constexpr float kUpright = 1;

// As the camera fits its 16:9 frame into the window.
float PixelsPerUsualPixel() {
  const Vec2 window = Display::Size();
  return std::min(window.x / Display::kUsualWidth, window.y / Display::kUsualHeight);
}

float Gap(const Rect& a, const Rect& b) {
  const float dx = std::max({0.0f, b.min.x - a.max.x, a.min.x - b.max.x});
  const float dy = std::max({0.0f, b.min.y - a.max.y, a.min.y - b.max.y});
  return std::hypot(dx, dy);
}

bool IsHome(const Node& node) {
  using enum ButtonController::Button;
  const auto* button = node.Get<ButtonController>();
  return button && (button->type == Menu || button->type == menuTable);
}

bool CoversWindow(const Rect& rect) { return rect.Contains({}) && rect.Contains(Display::Size()); }

// Whether a veil over the whole window takes the touches at that point before the node.
bool IsVeiledAt(const Node& node, Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!node.Get<Collider>() || !camera) return false;
  for (const Collider* hit : Colliders::At(camera->ScreenToWorld({pixel.x, Display::Size().y - pixel.y}))) {
    if (&hit->GetNode() == &node) return false;
    const auto rect = ScreenRectOf(hit->GetNode());
    if (hit->pickable && rect && CoversWindow(*rect)) return true;
  }
  return false;
}

Vec2 NearestPoint(const Rect& rect, Vec2 to) {
  return {std::clamp(to.x, rect.min.x, rect.max.x), std::clamp(to.y, rect.min.y, rect.max.y)};
}

class TouchSizeTest : public WholeGameTest {
 protected:
  struct Target {
    bool isButton = false;
    // The most its narrower side has measured, since things pop up from nothing and shrink away.
    float size = 0;
    // The least it has left below it where it stands: not tilted by a sway, nor on its way out of a zooming view.
    float roomBelow = std::numeric_limits<float>::infinity();
  };

  void Measure() {
    const float zoom = Camera::Main()->halfHeight;
    const bool zooming = zoom != zoom_;
    zoom_ = zoom;
    const std::vector<NodeInView> inView = NodesInView();
    for (const auto& [node, rect, touchable] : inView) {
      if (!touchable) continue;
      Target& target = targets[node->Path()];
      target.isButton = node->Get<ButtonController>() || node->Get<ui::Control>();
      target.size = std::max(target.size, std::min(rect.Size().x, rect.Size().y));
      if (!zooming && std::abs(node->Angle()) < kUpright) {
        target.roomBelow = std::min(target.roomBelow, Display::Size().y - rect.max.y);
      }
    }
    for (const NodeInView& home : inView) {
      if (home.touchable && IsHome(*home.node)) MeasureAround(home, inView);
    }
  }

  void MeasureEverywhere() {
    PlayEverywhere([this] {
      if (Clock::FrameNumber() % 5 == 0) Measure();
    });
  }

  std::map<std::string, Target> targets;
  // In pixels at 1280x720: the least room left between a home button and each touchable beside it.
  std::map<std::string, float> roomToHome;

 private:
  void MeasureAround(const NodeInView& home, const std::vector<NodeInView>& inView) {
    for (const auto& [node, rect, touchable] : inView) {
      if (!touchable || node == home.node || CoversWindow(rect)) continue;
      if (IsVeiledAt(*node, NearestPoint(rect, home.rect.Centre()))) continue;
      const std::string where = node->Path() + " beside " + home.node->Path();
      const float gap = Gap(home.rect, rect) / PixelsPerUsualPixel();
      const auto [known, fresh] = roomToHome.try_emplace(where, gap);
      if (!fresh) known->second = std::min(known->second, gap);
    }
  }

  float zoom_ = 0;
};

TEST_F(TouchSizeTest, EverythingTouchedInAnyGameFitsASmallFingerAndNoButtonLiesUnderAWrist) {
  Resize(1280, 720);
  MeasureEverywhere();

  EXPECT_GT(targets.size(), 50u);
  for (const auto& [path, target] : targets) {
    EXPECT_GE(target.size, target.isButton ? kLeastButton : kLeastThing) << path;
    if (target.isButton) {
      EXPECT_GE(target.roomBelow, kLeastRoomBelowButton) << path;
    }
  }
}

class RoomAroundHomeTest : public TouchSizeTest, public testing::WithParamInterface<Vec2> {};

TEST_P(RoomAroundHomeTest, NothingElseTouchableStandsWithinHalfAHomeButtonOfIt) {
  Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  MeasureEverywhere();

  EXPECT_FALSE(roomToHome.empty());
  for (const auto& [where, gap] : roomToHome) {
    EXPECT_GE(gap, kRoomAroundHome) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomAroundHomeTest, WindowShapes(), ShapeName);

}  // namespace
