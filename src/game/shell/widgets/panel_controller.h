#pragma once

#include <string>

#include "platform/ui/box.h"

// Slides a UI panel between its place in view and one out of it.
class PanelController : public Component {
 public:
  using MyDelegate = Action;

  bool Horizontal = false;
  bool Vertical = false;
  Ref<ui::Box> panelRectTransform;
  float xInvisiblePosition = 0;
  float xVisiblePosition = 0;
  float yInvisiblePosition = 0;
  float yVisiblePosition = 0;
  // The length of a slide; 0 means half a second.
  float second = 0;
  Event<const std::string&> ButtonPressEvent;

  void ShowPanel(const MyDelegate& del = &NoMethod) { SlideTo(xVisiblePosition, yVisiblePosition, del); }
  void HidePanel(const MyDelegate& del = &NoMethod) { SlideTo(xInvisiblePosition, yInvisiblePosition, del); }
  void PanelButtonPress(const std::string& state) { ButtonPressEvent(state); }

 private:
  static void NoMethod();
  void SlideTo(float x, float y, const MyDelegate& del);
  void MovePanel(Vec2 target, const MyDelegate& del);
};
