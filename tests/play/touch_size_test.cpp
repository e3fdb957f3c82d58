#include <map>

#include "game/shell/input/button_controller.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"
#include "platform/ui/controls/control.h"
#include "play/whole_game_test.h"

namespace {

// In pixels at 1280x720, for the fingers of a child of three.
constexpr float kLeastButton = 110;
constexpr float kLeastThing = 80;
// Below a button, where the wrists rest.
constexpr float kLeastRoomBelowButton = 70;
// Degrees from upright within which a button counts as standing; a sway tilts its corners down only for a moment.
constexpr float kUpright = 1;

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
    for (const auto& [node, rect, touchable] : NodesInView()) {
      if (!touchable) continue;
      Target& target = targets[node->Path()];
      target.isButton = node->Get<ButtonController>() || node->Get<ui::Control>();
      target.size = std::max(target.size, std::min(rect.Size().x, rect.Size().y));
      if (!zooming && std::abs(node->Angle()) < kUpright) {
        target.roomBelow = std::min(target.roomBelow, Display::Size().y - rect.max.y);
      }
    }
  }

  std::map<std::string, Target> targets;

 private:
  float zoom_ = 0;
};

TEST_F(TouchSizeTest, EverythingTouchedInAnyGameFitsASmallFingerAndNoButtonLiesUnderAWrist) {
  Resize(1280, 720);
  Launch();
  Frame::On(Phase::Destruction) += [this] {
    if (Clock::FrameNumber() % 5 == 0) Measure();
  };
  for (const Game game : kGames) Finish(game);
  // The workshop breaks another part at each visit: the wires come second, the bin and the bottles third.
  Finish(Game::Workshop);
  Finish(Game::Workshop);
  Open(Screen::Road);
  Back();
  AwaitNode("PausePanel/menuTable");
  Wait(2);

  EXPECT_GT(targets.size(), 50u);
  for (const auto& [path, target] : targets) {
    EXPECT_GE(target.size, target.isButton ? kLeastButton : kLeastThing) << path;
    if (target.isButton) {
      EXPECT_GE(target.roomBelow, kLeastRoomBelowButton) << path;
    }
  }
}

}  // namespace
