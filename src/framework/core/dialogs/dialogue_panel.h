#pragma once

#include "framework/basement/views/ordered_views_manager.h"
#include "framework/core/controls/pointer_click.h"

namespace Daxo {

// Base of dialogs: a body that scales open and shut in real time over a blocker, a tap on which closes it. It starts
// closed. The body and the blocker are nodes other than its own.
class DialoguePanel : public Component, public IOrderedView {
 public:
  Ref<Node> pannel;
  Ref<Node> blocker;
  float anim_duration = 0.2f;
  // While open, it is a view of the overlay stack.
  bool contains_external_links = false;
  // Covered in that stack it closes for good; otherwise it only waits out of sight.
  bool disable_on_overlap_view = true;
  int order_of_view = 0;

  // Raised whenever the body and the blocker are switched.
  Event<bool> OnVisibleChanged;

  virtual void ShowPannel(bool param, bool use_tween = true);
  void TogglePannel() { ShowPannel(!pannel_shown_); }
  void OpenSettingsPannel() { TogglePannel(); }
  // True while it is open or opening.
  bool pannel_shown() const { return pannel_shown_; }

  virtual void OnBlockerClick() { ShowPannel(false); }
  void OnVisibilityChanged(bool visible) override;
  void CreateLink();
  void DestroyLink();

 protected:
  void OnWake() override;
  void OnFirstFrame() override { ShowPannel(false, false); }
  void OnEnabled() override;
  void OnDisabled() override;

  virtual void TweenAnimation(bool show, Action complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);

 private:
  void BlockerClick(const ui::Pointer* eventData);
  void DeactivateView();

  Ref<PointerClickHandler> blocker_handler_;
  RoutineHandle showRoutine_;
  float timeAllowBlocker_ = 0;
  bool pannel_shown_ = false;
  bool closing_ = false;
};

}  // namespace Daxo
