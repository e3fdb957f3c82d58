#pragma once

#include <string>

#include "platform/motion/tween.h"
#include "platform/ui/touch/listeners.h"
#include "platform/ui/visuals/image.h"

// An image on a GamePanel that can be tapped, or lifted off it and carried. It needs a canvas in the camera.
class PanelItem : public Component, public ui::PressListener, public ui::DragListener {
 public:
  enum class Mode { touch = 0, swipe = 1 };

  // The share of its picture's size at which it is carried.
  static constexpr float ratio = 0.74f;

  Color pressModeColor = kWhite;
  // Of the return, in units a second.
  float speed = 0;
  std::string info;
  bool changeSize = false;
  // Its home; the parent it has when enabled, unless set.
  Ref<Node> content;

  Event<PanelItem&> ItemPressEvent;
  Event<PanelItem&> ItemUpEvent;
  Event<PanelItem&> ItemTurnBack;
  Event<PanelItem&> ItemUsed;

  const std::string& Info() const { return info; }
  // True while it rests on the panel.
  bool StatePosition() const { return statePosition; }
  ui::Box& CurrentRectTransform() const { return *rectTransform; }

  void Init(Node& carryUnder, Mode touchMode);
  void TurnBack();
  void TurnBackImmediately();
  void Hide();
  void TurnOff(bool state) { turnOff = state; }

  void OnPress(const ui::Pointer& pointer) override;
  void OnDrag(const ui::Pointer& pointer) override;
  void OnRelease(const ui::Pointer& pointer) override;

 private:
  void OnEnabled() override;

  void Lift();
  void Resize(Vec2 size);
  void Settle();

  Ref<ui::Image> image;
  Color itemColorDefault = kWhite;
  Ref<Node> canvas;
  Tween changeSizeTween;
  Tween tween;
  bool itemPress = false;
  bool statePosition = true;
  bool turnOff = false;
  Vec3 startPosition;
  Mode mode = Mode::touch;
  Ref<ui::Box> rectTransform;
  Vec2 sizeOnPanel;
  Vec2 sizeOnFinger;
  Vec2 wantedSize_;
};
