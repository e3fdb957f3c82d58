/*
 * Slides the panel between its parent's origin and an offset of its own size, turning the arrow
 * along with it. Init collects the toggles and sets the starting state; ShowMenu flips that state
 * and starts the animations from wherever things stand.
 */
#include "framework/core/language_widgets/sliding_panel.h"

#include "framework/basement/events/next_frame_call.h"
#include "framework/core/utility/do_smooth_instruction.h"
#include "platform/core/log.h"

namespace Daxo::Localization {

void SlidingPanel::Init() {
  children_.clear();
  if (scroller) {
    for (LangToggle* toggle : scroller->content->GetNode().AllBelow<LangToggle>()) {
      // Toggles of languages not on offer hid themselves on waking, so they do not count towards
      // the scroll position.
      if (toggle->GetNode().IsActive()) children_.emplace_back(toggle);
    }
  } else {
    Log::Debug("Scroller is null, not language panel");
  }
  if (Rotator) Turn(0);
  isMoving_ = false;
  sliderShown_ = !default_hidden;
  if (default_hidden) Slide({});
}

void SlidingPanel::ShowMenu() {
  // Stops a slide still under way, which would otherwise pull against the new one.
  StopRoutines();
  sliderShown_ = !sliderShown_;
  if (sliderShown_) ScrollToCurrentLanguage();

  isMoving_ = true;
  const Action ended{this, &SlidingPanel::EndMove};
  if (Rotator) {
    DoSmoothInstruction turn(Rotator->LocalAngle(), sliderShown_ ? 180.0f : 0.0f, sliderDeuration,
                             {this, &SlidingPanel::Turn});
    Run(turn.OnComplete(ended).Steps());
  }
  // A panel 300 wide with direction (1, 0) opens to (300, 0); closed is always the origin.
  const Vec3 target = sliderShown_ ? Slider_->Size() * slide_direction : Vec2{};
  DoSmoothInstruction slide(GetNode().LocalPosition(), target, sliderDeuration, {this, &SlidingPanel::Slide});
  Run(slide.OnComplete(ended).Steps());
}

void SlidingPanel::OnWake() {
  Slider_ = ui::BoxOf(GetNode());
  if (!scroller) scroller = GetNode().GetBelow<ui::ScrollArea>();
}

void SlidingPanel::ScrollToCurrentLanguage() {
  const auto current = std::ranges::find_if(
      children_, [](const Ref<LangToggle>& toggle) { return toggle && toggle->lang == Languages::GetLanguage(); });
  if (current == children_.end()) return;
  const auto last = static_cast<float>(children_.size() - 1);
  // The third of five toggles gives 2 / 4 = 0.5. A single toggle gives 1, which avoids dividing by
  // zero.
  const float share = last > 0 ? static_cast<float>(current - children_.begin()) / last : 1;
  NextFrameCall::Add({this, [this, share] { ScrollTo(share); }});
}

// A vertical list starts at its top.
void SlidingPanel::ScrollTo(float share) {
  if (scroller) scroller->SetPosition(scroller->axis == ui::Axis::Vertical ? 1 - share : share);
}

}  // namespace Daxo::Localization
