#pragma once

#include <vector>

#include "framework/core/language_widgets/lang_toggle.h"
#include "platform/ui/controls/scroll_area.h"

namespace Daxo::Localization {

// The panel of language toggles. It slides out from its parent's origin, in game time, and scrolls to the current
// language.
class SlidingPanel : public Component {
 public:
  bool default_hidden = true;
  // An arrow that is turned round while the panel is out; optional.
  Ref<Node> Rotator;
  // When not set, the first one below.
  Ref<ui::ScrollArea> scroller;
  // In widths and heights of the panel.
  Vec2 slide_direction;
  float sliderDeuration = 0.5f;

  virtual void Init();
  // Opens or closes, also in the middle of a slide.
  void ShowMenu();
  bool sliderShown() const { return sliderShown_; }
  bool isMoving() const { return isMoving_; }

 protected:
  void OnWake() override;
  void OnFirstFrame() override { Init(); }

 private:
  void ScrollToCurrentLanguage();
  void ScrollTo(float share);
  void Turn(float degrees) { Rotator->SetLocalAngle(degrees); }
  void Slide(Vec3 position) { GetNode().SetLocalPosition(position); }
  void EndMove() { isMoving_ = false; }

  Ref<ui::Box> Slider_;
  std::vector<Ref<LangToggle>> children_;
  bool sliderShown_ = false;
  bool isMoving_ = false;
};

}  // namespace Daxo::Localization
