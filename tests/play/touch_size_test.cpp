#include <map>

#include "game/shell/input/button_controller.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"
#include "platform/ui/controls/control.h"
#include "play/whole_game_test.h"

namespace {

// In pixels at 1280x720, for the fingers of a child of three.
constexpr float kLeastButton = 110;
constexpr float kLeastThing = 80;

class TouchSizeTest : public WholeGameTest {
 protected:
  struct Target {
    bool isButton = false;
    // The most its narrower side has measured, since things pop up from nothing and shrink away.
    float size = 0;
  };

  void Measure() {
    for (const auto& [node, rect, touchable] : NodesInView()) {
      if (!touchable) continue;
      Target& target = targets[node->Path()];
      target.isButton = node->Get<ButtonController>() || node->Get<ui::Control>();
      target.size = std::max(target.size, std::min(rect.Size().x, rect.Size().y));
    }
  }

  std::map<std::string, Target> targets;
};

TEST_F(TouchSizeTest, EverythingTouchedInAnyGameFitsASmallFinger) {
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
  for (const auto& [path, target] : targets)
    EXPECT_GE(target.size, target.isButton ? kLeastButton : kLeastThing) << path;
}

}  // namespace
