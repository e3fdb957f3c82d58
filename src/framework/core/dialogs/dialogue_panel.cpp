#include "framework/core/dialogs/dialogue_panel.h"

#include "framework/core/utility/do_smooth_instruction.h"
#include "platform/scene/clock.h"

namespace Daxo {

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannel_shown_ = param;
  // The tap that opened the dialog, or its twin, must not close it again.
  timeAllowBlocker_ = Clock::RealNow() + anim_duration + Clock::RealDelta();
  if (!pannel) return;
  showRoutine_.Stop();
  closing_ = use_tween && !param;
  if (!use_tween) {
    NoTweenAction(param);
  } else if (param) {
    CreateLink();
    ActivatePanelObjects(true);
    TweenAnimation(true, nullptr);
  } else {
    TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
  }
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false);
  }
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnWake() { blocker_handler_ = blocker->GetOrAdd<PointerClickHandler>(); }

void DialoguePanel::OnEnabled() { blocker_handler_->click += {this, &DialoguePanel::BlockerClick}; }

void DialoguePanel::OnDisabled() {
  if (blocker_handler_) blocker_handler_->click -= {this, &DialoguePanel::BlockerClick};
  DestroyLink();
  // Hiding the node has stopped the animation, which would leave the blocker up for the next time it is shown.
  if (closing_) DialoguePanel::ShowPannel(false, false);
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
  const Vec2 target = show ? Vec2{1, 1} : Vec2{};
  if (!GetNode().IsActive()) {
    pannel->SetScale(target);
    complete();
    return;
  }
  DoSmoothInstruction scaling(pannel->Scale(), target, anim_duration,
                              {pannel, [body = pannel](Vec3 scale) { body->SetScale(scale.XY()); }});
  const RoutineHandle started = Run(scaling.SetUnscaleTime(true).OnComplete(std::move(complete)).Steps());
  // With nothing to move it has completed already, and a listener may have started the next animation.
  if (started.IsRunning()) showRoutine_ = started;
}

void DialoguePanel::NoTweenAction(bool show) {
  pannel->SetScale(show ? 1.0f : 0.0f);
  if (show) {
    CreateLink();
  } else {
    DestroyLink();
  }
  ActivatePanelObjects(show);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  if (pannel) pannel->SetShown(param);
  if (blocker) blocker->SetShown(param);
  OnVisibleChanged(param);
}

void DialoguePanel::BlockerClick(const ui::Pointer* /*eventData*/) {
  if (timeAllowBlocker_ < Clock::RealNow()) OnBlockerClick();
}

void DialoguePanel::DeactivateView() {
  closing_ = false;
  DestroyLink();
  ActivatePanelObjects(false);
}

}  // namespace Daxo
