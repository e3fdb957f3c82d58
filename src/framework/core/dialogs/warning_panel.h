#pragma once

#include <string>

#include "framework/basement/agents/agent_object.h"
#include "framework/basement/views/ordered_views_manager.h"
#include "platform/motion/animator.h"
#include "platform/ui/builders.h"

namespace Daxo {

// A modal message box on the service canvas. Any number may exist, and one of them is current. Its own rectangle is
// the backdrop. Each setter switches its element on.
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public ui::TapListener {
 public:
  static constexpr char kTemplateName[] = "WarningPanel";

  Ref<Animator> animator;
  Ref<ui::Box> panel;
  Ref<ui::Label> tigle_text;
  Ref<ui::Label> warning_text;
  Ref<ui::Toggle> toggle;
  Ref<ui::Label> toggle_text;
  Ref<ui::Image> image;
  Ref<ui::Image> process_indicator;
  Ref<ui::Button> accept_button;
  Ref<ui::Button> cancel_button;

  static bool IsShown() { return static_cast<bool>(agent); }
  // With `externalLink` the panel goes on top of the overlay stack. Only a real bool picks the form without a message:
  // a text literal would convert to one.
  static WarningPanel& Show(std::same_as<bool> auto layer_above_fade, bool externalLink = true) {
    return Open(layer_above_fade, externalLink);
  }
  static WarningPanel& Show(std::string message, bool layer_above_fade, bool externalLink = true);
  static WarningPanel& ShowUpdateApplication();
  // Leaves a current panel as it is.
  static WarningPanel& ShowWarningTryLater(bool layer_above_fade = true, bool externalLink = true);
  static void Hide();

  WarningPanel& SetTitle(std::string message);
  WarningPanel& SetMessage(std::string message);
  // An empty label switches the check box off.
  WarningPanel& SetToggle(std::string toggle_message, Handler<bool> on_toggle = nullptr, bool def_value = true);
  bool TryGetToggleValue(bool& value) const;
  // A tap on the picture accepts.
  WarningPanel& SetImage(Picture sprite);
  WarningPanel& OnAccept(Action on_accept, bool close_on_accept = true);
  WarningPanel& OnCancel(Action on_cancel, bool cloase_on_cancel = true);
  WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);

  WarningPanel& SetEndlessProgress(bool with_rotation = true);
  WarningPanel& HideProgressIndicator();
  WarningPanel& SetProgress(float percent);

  // After that many seconds of real time on screen; -10 or less means never.
  WarningPanel& HideMessage(float delay);
  void HideMessage();

  void OnVisibilityChanged(bool visible) override;
  void OnTap(const ui::Pointer& /*pointer*/) override { click_on_fade(); }

 protected:
  WarningPanel() = default;

 private:
  static constexpr float kNoCountdown = -10;

  static WarningPanel& Open(bool layer_above_fade, bool externalLink);
  static Routine EndlessIndicatorAction(Ref<ui::Image> fillImage);

  void OnFrame() override;
  Action Closer();
  void Remove();
  void StopEndlessProgress();

  Event<> click_on_fade;
  bool is_empty_template = false;
  bool endless_process_enabled = false;
  float close_delay = -20;
  bool disposed = false;
};

}  // namespace Daxo
