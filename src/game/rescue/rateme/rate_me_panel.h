#pragma once

#include "framework/basement/views/ordered_views_manager.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/visuals/image.h"
#include "platform/ui/visuals/label.h"

// The pieces of the rate-me panel. They know of each other only through their shared events.
namespace RateMePlugin {

// Dims what lies behind the panel, takes a place among the overlays and speaks the question.
class PanelScript : public Component, public Daxo::IOrderedView {
 public:
  static constexpr float target_alpha = 100.0f / 255;

  int order = 0;

  void OnVisibilityChanged(bool visible) override { GetNode().SetScale(visible ? 1 : 0); }

 private:
  void OnWake() override { img = GetNode().Get<ui::Image>(); }
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override { Daxo::OrderedViewsManager::RemoveView(this); }

  bool animate = false;
  Ref<ui::Image> img;
};

// Lights up when it, or a star to its right, is pressed.
class StarScript : public Component, public ui::PressListener {
 public:
  // Whether the star means a positive answer, and its x in the world.
  static Event<bool, float>& OnStarClicked();

  bool positive = false;

  void OnPress(const ui::Pointer& /*pointer*/) override { OnStarClicked()(positive, GetNode().Position().x); }

 private:
  void OnWake() override { img = GetNode().Get<ui::Image>(); }
  void OnEnabled() override;
  void OnDisabled() override { OnStarClicked() -= {this, &StarScript::CheckIfActive}; }

  void CheckIfActive(bool isPositive, float x);

  Ref<ui::Image> img;
};

// Locked until a star has been pressed.
class RateButtonScript : public Component, public ui::TapListener {
 public:
  static Event<>& OnRateClicked();

  // It is never locked, and a tap is a positive answer.
  bool ignoreStars = false;
  // Optional; runs while the button is unlocked.
  Ref<Component> animator;

  void OnTap(const ui::Pointer& pointer) override;

 private:
  void OnWake() override { btn = GetNode().Get<ui::Button>(); }
  void OnEnabled() override;
  void OnDisabled() override { StarScript::OnStarClicked().RemoveAllOf(*this); }

  void SetUnlocked(bool unlocked);

  Ref<ui::Button> btn;
};

class CloseButton : public Component, public ui::TapListener {
 public:
  static Event<>& OnClose();

  void OnTap(const ui::Pointer& pointer) override;
};

class TextScript : public Component {
 private:
  void OnWake() override { txt = GetNode().Get<ui::Label>(); }
  void OnEnabled() override;

  Ref<ui::Label> txt;
};

}  // namespace RateMePlugin
