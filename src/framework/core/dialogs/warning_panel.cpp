/*
 * Opens message boxes, fills them through chained setters and closes them once. Open makes a new
 * panel current through the shared agent pointer, and the setters then switch on whichever
 * elements the template has. Taps, the countdown in OnFrame and the static Hide all end in
 * HideMessage, which plays the closing animation and leaves the destruction to Remove. While a
 * panel is in the overlay stack, OnVisibilityChanged hides it when covered and makes it current
 * again when uncovered.
 */
#include "framework/core/dialogs/warning_panel.h"

#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/core/controls/pointer_click.h"
#include "framework/core/localization/built_in_text.h"
#include "framework/core/utility/endless_rotation.h"
#include "platform/device/links.h"
#include "platform/scene/clock.h"

namespace Daxo {
namespace {

// Time the "Hide" animation gets before the node is destroyed.
constexpr float kClosingSeconds = 0.5f;

class WithoutTemplate final : public WarningPanel {};

void ShowText(ui::Label& label, std::string text) {
  label.GetNode().Show();
  label.text = std::move(text);
}

}  // namespace

WarningPanel& WarningPanel::Open(bool layer_above_fade, bool externalLink) {
  // With no current panel a further one is opened; earlier panels stay alive but are no longer
  // current.
  agent = nullptr;
  if (!CheckUIAgent(kTemplateName, !layer_above_fade)) {
    // Stands in when there is no template. Its element references are unset, so the setters return
    // early and callers can chain them without checking.
    WarningPanel& empty = ServiceContainer::gameObject().Child(kTemplateName).Add<WithoutTemplate>();
    empty.is_empty_template = true;
  }
  WarningPanel& opened = *agent;
  if (externalLink) OrderedViewsManager::AddView(&opened);
  if (opened.animator) opened.animator->Trigger("Show");
  return opened;
}

WarningPanel& WarningPanel::Show(std::string message, bool layer_above_fade, bool externalLink) {
  return Open(layer_above_fade, externalLink).SetMessage(std::move(message));
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
  WarningPanel& prompt = Show(BuiltInText("Please update!", "Пожалуйста обновите игру!"), true);
  prompt.SetTitle(BuiltInText("Update is available!", "Вышло важное обновление!"));
  // Elsewhere accepting just closes the prompt. On Android it opens the market page and the prompt
  // stays up.
  if (!Device::IsAndroid()) return prompt.OnAccept(nullptr);
  return prompt.OnAccept([] { Links::Open(ConstSettings::GetApplicationMarketURL()); }, false);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool externalLink) {
  if (agent) return *agent;
  return Show(BuiltInText("Oh, something broken. Please try again later.",
                          "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
              layer_above_fade, externalLink);
}

void WarningPanel::Hide() {
  if (agent) agent->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(std::string message) {
  if (tigle_text) ShowText(*tigle_text, std::move(message));
  return *this;
}

WarningPanel& WarningPanel::SetMessage(std::string message) {
  if (warning_text) ShowText(*warning_text, std::move(message));
  return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string toggle_message, Handler<bool> on_toggle, bool def_value) {
  if (!toggle) return *this;
  // An empty label hides the check box and returns before its handlers and state are touched.
  toggle->GetNode().SetShown(!toggle_message.empty());
  if (toggle_message.empty()) return *this;
  ShowText(*toggle_text, std::move(toggle_message));
  // Old handlers go first and the new one comes last, so that setting the default value notifies
  // neither.
  toggle->changed.Clear();
  toggle->SetOn(def_value);
  toggle->changed += std::move(on_toggle);
  return *this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
  if (toggle) value = toggle->IsOn();
  return static_cast<bool>(toggle);
}

WarningPanel& WarningPanel::SetImage(Picture sprite) {
  if (!image) return *this;
  image->picture = std::move(sprite);
  auto& click = image->GetNode().Show().GetOrAdd<PointerClickHandler>().click;
  // Without this, a second SetImage would make one tap accept twice.
  click.RemoveAllOf(*this);
  click += {this, [this](const ui::Pointer*) { accept_button->tapped(); }};
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  if (!accept_button) return *this;
  accept_button->GetNode().Show();
  accept_button->tapped += std::move(on_accept);
  // Repeated calls may subscribe the closer more than once; the disposed flag in HideMessage makes
  // the extra calls harmless.
  if (close_on_accept) accept_button->tapped += Closer();
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
  if (!cancel_button) return *this;
  cancel_button->GetNode().Show();
  cancel_button->tapped += std::move(on_cancel);
  if (cloase_on_cancel) {
    // Taking the closer off first keeps a single one, however often this is called.
    cancel_button->tapped -= Closer();
    cancel_button->tapped += Closer();
  }
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
  // The latest call decides whether the backdrop closes the panel, while handlers from earlier
  // calls stay subscribed.
  click_on_fade -= Closer();
  click_on_fade += std::move(on_fade_click);
  if (close_on_click) click_on_fade += Closer();
  return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  if (endless_process_enabled || !process_indicator) return *this;
  Node& indicator = process_indicator->GetNode().Show();
  if (with_rotation) indicator.Add<EndlessRotation>();
  // On an inactive node only the flag is set, and OnVisibilityChanged starts the routine when the
  // panel is shown.
  if (GetNode().IsActive()) Run(EndlessIndicatorAction(process_indicator));
  endless_process_enabled = true;
  return *this;
}

Routine WarningPanel::EndlessIndicatorAction(Ref<ui::Image> fillImage) {
  for (;;) {
    // A triangle wave with a period of two seconds: 0 at 0 s, 0.5 at 0.5 s, 1 at 1 s and 0.5 again
    // at 1.5 s.
    const float fill = 1 - std::abs(std::fmod(Clock::RealNow(), 2.0f) - 1);
    fillImage->fill.amount = fill;
    Node& node = fillImage->GetNode();
    if (fill < 0.01f || fill > 0.99f) node.SetScale({-node.Scale().x, 1});
    co_await NextFrame();
  }
}

void WarningPanel::StopEndlessProgress() {
  // The flag is set only after process_indicator was found, so the indicator needs no check below.
  if (!std::exchange(endless_process_enabled, false)) return;
  if (auto* rotation = process_indicator->GetNode().Get<EndlessRotation>()) rotation->DestroyComponent();
  StopRoutines();
}

WarningPanel& WarningPanel::HideProgressIndicator() {
  StopEndlessProgress();
  if (process_indicator) process_indicator->GetNode().Hide();
  return *this;
}

WarningPanel& WarningPanel::SetProgress(float percent) {
  if (is_empty_template) return *this;
  Utils::Try("Warning Panel progress", [&] {
    // The endless routine writes the fill on each frame and would overwrite the value set here.
    StopEndlessProgress();
    process_indicator->GetNode().Show();
    process_indicator->fill.amount = Clamp01(percent);
  });
  return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
  close_delay = delay;
  return *this;
}

void WarningPanel::OnFrame() {
  if (close_delay <= kNoCountdown) return;
  // Starting from 0.5 with frames of 0.2 s, the delay goes 0.3, 0.1, -0.1, and the next frame
  // closes the panel. It stays negative afterwards, so this call repeats until the node is gone
  // and relies on the disposed flag.
  if (close_delay < 0) HideMessage();
  // Held above the mark for "never", however long the frame.
  close_delay = std::max(close_delay - Clock::RealDelta(), -1.0f);
}

// The cast picks the overload without a delay. Each call builds an equal action, which is what
// lets "-=" find an earlier one.
Action WarningPanel::Closer() { return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)}; }

void WarningPanel::HideMessage() {
  if (std::exchange(disposed, true)) return;
  // Closing an older panel must not clear a newer one that is current.
  if (IsAgent()) agent = nullptr;
  if (is_empty_template) return Remove();
  if (animator) animator->Trigger("Hide");
  DelayedCallHandler::Invoke({this, &WarningPanel::Remove}, kClosingSeconds, true, true);
}

void WarningPanel::Remove() {
  // Leaves the stack first, so that it does not keep a pointer to a destroyed panel.
  OrderedViewsManager::RemoveView(this);
  GetNode().Destroy();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  // A closing panel neither comes back nor becomes current again.
  if (visible && disposed) return;
  const bool wasShown = GetNode().IsShown();
  GetNode().SetShown(visible);
  if (!visible) return;
  agent = this;
  // The animation and the endless routine restart only on a return from hiding, which had stopped
  // the routine.
  if (wasShown) return;
  if (animator) animator->Trigger("Show");
  if (endless_process_enabled) Run(EndlessIndicatorAction(process_indicator));
}

}  // namespace Daxo
