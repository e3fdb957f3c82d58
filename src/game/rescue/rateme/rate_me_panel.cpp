/*
 * Fades in the dimming behind the panel, lights the stars and passes presses on through one shared
 * set of events. A pressed star sends its positive flag and its x to the enabled stars and to a
 * rate button that waits for them. Stars and buttons subscribe on enabling and let go on
 * disabling, so a hidden one hears no press.
 */
#include "game/rescue/rateme/rate_me_panel.h"

#include "framework/core/scene_loading/scene_loader_base.h"
#include "game/rescue/rateme/rate_me_module.h"
#include "platform/core/per_launch.h"
#include "platform/scene/clock.h"

namespace RateMePlugin {
namespace {

constexpr float kDimStarAlpha = 100.0f / 255;

struct Events {
  Event<bool, float> starClicked;
  Event<> rateClicked;
  Event<> close;
};

// A negative step leads away from the target.
float StepTowards(float from, float target, float step) {
  if (std::abs(target - from) <= step) return target;
  return target >= from ? from + step : from - step;
}

}  // namespace

Event<bool, float>& StarScript::OnStarClicked() { return PerLaunch<Events>().starClicked; }
Event<>& RateButtonScript::OnRateClicked() { return PerLaunch<Events>().rateClicked; }
Event<>& CloseButton::OnClose() { return PerLaunch<Events>().close; }

void PanelScript::OnEnabled() {
  // Adding the alpha's own negative gives 0, so a picture at or below the target, such as 0.39,
  // starts clear.
  img->color.a = StepTowards(img->color.a, target_alpha, -img->color.a);
  animate = true;
  Daxo::OrderedViewsManager::AddView(this, order);
  RateMeModule::ExpectAnswer();
  RateMeModule::PlaySound(true);
}

void PanelScript::OnFrame() {
  if (!animate) return;
  img->color.a = StepTowards(img->color.a, target_alpha, Clock::RealDelta());
  // The exact comparison works because StepTowards returns the target itself for the last step.
  animate = img->color.a != target_alpha;
}

void StarScript::OnEnabled() {
  img->color.a = kDimStarAlpha;
  OnStarClicked() += {this, &StarScript::CheckIfActive};
}

void StarScript::CheckIfActive(bool /*isPositive*/, float x) {
  // Each press judges the stars afresh, so a lower choice dims those to its right again.
  img->color.a = GetNode().Position().x <= x ? 1 : kDimStarAlpha;
}

void RateButtonScript::OnEnabled() {
  if (ignoreStars) return;
  SetUnlocked(false);
  StarScript::OnStarClicked() += {this, [this](bool, float) { SetUnlocked(true); }};
}

void RateButtonScript::SetUnlocked(bool unlocked) {
  btn->interactable = unlocked;
  if (animator) animator->SetEnabled(unlocked);
}

void RateButtonScript::OnTap(const ui::Pointer& /*pointer*/) {
  // Comes before the event, so that its listeners already find the answer positive.
  if (ignoreStars) RateMeModule::AssumePositive();
  if (btn->interactable) OnRateClicked()();
}

void CloseButton::OnTap(const ui::Pointer& /*pointer*/) {
  if (OnClose()) return OnClose()();
  using Loader = Daxo::SceneManagement::SceneLoaderBase;
  Loader::SwitchToScene(Loader::first_scene());
}

void TextScript::OnEnabled() { txt->text = RateMeModule::GetLocalisedText(); }

}  // namespace RateMePlugin
