#pragma once

#include "game/shell/input/sprite_touch_handler.h"

// A board that slides into view. Its items are not its children, so that one of them can stay behind.
class Panel : public Component {
 public:
  enum class Direction { vertical = 0, horizontal = 1 };

  Direction direction = Direction::vertical;
  Ref<Node> hidePosition;
  Ref<Node> showPosition;
  // Units a second.
  float speed = 10;
  std::vector<Ref<SpriteTouchHandler>> panelItems;

  Event<> ShowPanelEvent;
  Event<> HidePanelEvent;

  void ShowPanel(std::string_view notShowDetail);
  void HidePanel(std::string_view notHideDetail);
  // The empty name means all of them.
  void ReturnItemOnPanel(std::string_view itemName);
  // Out of view at once; the items follow.
  void Reset();

 private:
  void OnFirstFrame() override { GetNode().SetPosition(hidePosition->Position()); }

  Tween Slide(Vec3 to, std::string_view leftBehind);
};
