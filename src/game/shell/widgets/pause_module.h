#pragma once

#include "game/shell/input/button_controller.h"
#include "platform/motion/tween.h"

// The pause panel of the road and the fire: it drops into view and stops game time.
class PauseModule : public Component {
 public:
  // The pause button, shown while the game runs.
  Ref<Node> interfaceBtn;
  Ref<ButtonController> btnMusic;
  Ref<ButtonController> btnSounds;
  // All that is seen of the panel. It is hidden while the panel is up, where a tall window would show it.
  Ref<Node> board;

  // When the drop and the rise have ended. Init raises neither.
  static Event<>& OnShow();
  static Event<>& OnClose();
  // True while some panel keeps time stopped.
  static bool IsHoldingTime();

  bool IsActive() const { return isActive; }
  void Init();
  void On();
  void Off();

 private:
  void OnDropped();
  void OnRisen();
  void OnGlobalPause(bool paused);
  void OnWake() override;
  void LetTimeGo();

  bool isActive = false;
  Tween slide_;
};
