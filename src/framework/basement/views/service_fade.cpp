/*
 * Fades a cover over the screen and tells registered receivers when it begins to darken or is
 * clear again. FadeScreen passes the request to the cover's FadeAction, which runs it as a
 * routine; when there is no cover, it tells the receivers and calls back at once. One fade is
 * tracked at a time, and the loading widgets have a delayed call of their own. The receiver list
 * is kept per launch, apart from the cover.
 */
#include "framework/basement/views/service_fade.h"

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/views/fade_action.h"
#include "platform/core/per_launch.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/image.h"

namespace Daxo {
namespace {

// Receivers hear of a fade to these, although the cover itself is shown or hidden only nearer the ends.
constexpr float kDarkAbove = 0.9f;
constexpr float kClearBelow = 0.1f;
constexpr float kLoadingUIDelay = 0.3f;

struct State {
  std::vector<IFadeCallbackReceiver*> fade_receivers;
};

std::vector<IFadeCallbackReceiver*>& Registered() { return PerLaunch<State>().fade_receivers; }

bool IsRegistered(const IFadeCallbackReceiver* receiver) {
  return std::ranges::find(Registered(), receiver) != Registered().end();
}

void TellReceivers(void (IFadeCallbackReceiver::*news)()) {
  // Walks a copy, since a receiver may add or remove others while it is told. The lookup skips
  // those removed meanwhile, which may already be destroyed; those added meanwhile wait for the
  // next event.
  for (IFadeCallbackReceiver* receiver : std::vector(Registered())) {
    if (IsRegistered(receiver)) Utils::Try("ServiceFade", [&] { (receiver->*news)(); });
  }
}

// The caller's callback runs first, so receivers hear of the clear screen after its work is done.
Action ThenTellVisible(Action callback) {
  return [callback = std::move(callback)] {
    callback();
    ServiceFade::CallEventBecameFullyVisible();
  };
}

}  // namespace

IFadeCallbackReceiver::~IFadeCallbackReceiver() { ServiceFade::RemoveReceiver(this); }

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback, Color background_color) {
  if (CheckUIAgent(kTemplateName, true)) {
    return agent->FadeAction(target_alpha, duration, std::move(callback), background_color);
  }
  // Without a cover the change of scene must still go on.
  if (target_alpha > Utils::kOpaqueAbove) CallEventBeganToGetDark();
  if (target_alpha < kClearBelow) CallEventBecameFullyVisible();
  // Runs before FadeScreen returns, so callers cannot count on having the handle by then.
  callback();
  return {};
}

void ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
  FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!CheckUIAgent(kTemplateName, true)) return;
  // A fade still running would overwrite this alpha at its next step.
  StopAction();
  agent->fade_group_->alpha = Clamp01(target_alpha);
}

void ServiceFade::StopAction() {
  if (agent) agent->action_.Stop();
}

void ServiceFade::ShowLoadingUI() {
  // A repeated request during the wait is ignored and does not start the delay again.
  if (!agent || agent->pending_loading_ui_.IsRunning()) return;
  agent->pending_loading_ui_ = CoroutineHandler::Start(
      RealSeconds(kLoadingUIDelay), [] { SetLoadingUIShown(true); }, false);
}

void ServiceFade::HideLoadingUI() {
  // Stopped first, or the delayed call could show the widgets after this hide.
  if (agent) agent->pending_loading_ui_.Stop();
  SetLoadingUIShown(false);
}

void ServiceFade::SetLoadingUIShown(bool shown) {
  if (!agent) return;
  for (const Ref<Node>& child : agent->children_) {
    // The list dates from OnWake, and a child may have been destroyed since.
    if (child) child->SetShown(shown);
  }
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  // Null and duplicates are ignored, so a receiver is told once per event.
  if (receiver && !IsRegistered(receiver)) Registered().push_back(receiver);
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) { std::erase(Registered(), receiver); }
const std::vector<IFadeCallbackReceiver*>& ServiceFade::Receivers() { return Registered(); }

void ServiceFade::CallEventBeganToGetDark() { TellReceivers(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
void ServiceFade::CallEventBecameFullyVisible() { TellReceivers(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

void ServiceFade::OnWake() {
  if (!Register()) return;
  Node& cover = GetNode();
  children_.assign(cover.Children().begin(), cover.Children().end());
  fade_group_ = cover.Get<ui::AlphaGroup>();
  background_ = cover.Get<ui::Image>();
  // Kept before a fade can repaint the image, so that kClear can bring this colour back.
  default_color_ = background_->color;
  cover.Hide();
}

RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, Action callback, Color background_color) {
  background_->color = background_color == kClear ? default_color_ : background_color;
  if (target_alpha > kDarkAbove) CallEventBeganToGetDark();
  // Wrapped rather than told now, so the news waits for the end of the fade; a fade that is
  // stopped drops it along with the callback.
  if (target_alpha < kClearBelow) callback = ThenTellVisible(std::move(callback));
  // The old fade has to end before the new one starts, or both would move the same alpha.
  action_.Stop();
  const RoutineHandle fade =
      CoroutineHandler::Start(Utils::FadeAction(fade_group_, target_alpha, duration, std::move(callback)));
  // A fade with nothing to do has called back already, and the callback may have started the next one.
  if (fade.IsRunning()) action_ = fade;
  return fade;
}

}  // namespace Daxo
