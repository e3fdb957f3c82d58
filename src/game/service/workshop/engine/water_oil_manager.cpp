/*
 * Runs the refill of water and oil, with the same steps for both through the references that
 * PourOf gathers. ShowWaterOilPanel subscribes and slides the panel in; a bottle dropped near its
 * filler glides there and gives way to a rig that plays the pouring, whose end marks the bottle as
 * poured and lifts the filler away. Once both are poured the panel slides out and a finished lift
 * raises WaterOilGameOverEvent. Reset has to come before another refill, since it puts bottles and
 * fillers back and clears finished_.
 */
#include "game/service/workshop/engine/water_oil_manager.h"

#include <array>
#include <utility>

#include "audio/audio_controller.h"
#include "game/service/workshop/cues.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"

namespace Workshop {
namespace {

constexpr std::array kLiquids{WaterOil::water, WaterOil::oil};
constexpr float kFillerReach = 1.5f;
constexpr std::string_view kPouring = "Idle2";

void StartPulse(Tween& pulse, const OilWaterController& bottle) {
  if (!pulse && bottle.CanBeTaken()) pulse = Tweens::Scale(bottle.GetNode(), 0.6f, 0.5f).Yoyo();
}

void StopPulse(const Tween& pulse, const OilWaterController& bottle, float restScale) {
  if (!pulse) return;
  pulse.Kill();
  Tweens::Scale(bottle.GetNode(), restScale, 1);
}

}  // namespace

WaterOilManager::Pour WaterOilManager::PourOf(WaterOil type) const {
  if (type == WaterOil::water) return {*water, *water->GetNode().Parent(), *newWater, *imageWater};
  return {*oil, *oil->GetNode().Parent(), *newOil, *imageOil};
}

void WaterOilManager::Reset() {
  finished_ = false;
  for (const WaterOil type : kLiquids) {
    const Pour pour = PourOf(type);
    pour.rig.Reset();
    pour.filler.SetPosition(type == WaterOil::water ? startWaterPosition : startOilPosition).Hide();
    pour.bottle.GetNode().Show();
    pour.bottle.BackToPanel();
  }
}

void WaterOilManager::ShowWaterOilPanel() {
  Log::Debug("## Subscrine");
  // Dropping earlier subscriptions first keeps a single handler on each event when the panel is
  // shown twice without being disabled between.
  Unsubscribe();
  for (const WaterOil type : kLiquids) {
    const Pour pour = PourOf(type);
    pour.rig.Ended += {this, &WaterOilManager::OnTrackEnded};
    pour.filler.Hide();
    pour.bottle.PositionCheck += {this, &WaterOilManager::CheckPositionOilWaterBottle};
  }
  Tweens::Move(*waterOilPanel, visiblePositionWaterOilPanel->Position(), 1)
      .WhenDone({this, [this] {
                   PanelShowed();
                   // A quick hand can have dropped a bottle while the panel was still sliding.
                   for (const WaterOil type : kLiquids) PourOf(type).mark.SetShown(PourOf(type).bottle.CanBeTaken());
                 }});
}

void WaterOilManager::OnDisabled() {
  Log::Debug("## UnSubscribe");
  Unsubscribe();
}

void WaterOilManager::Unsubscribe() {
  for (const WaterOil type : kLiquids) {
    PourOf(type).rig.Ended.RemoveAllOf(*this);
    PourOf(type).bottle.PositionCheck.RemoveAllOf(*this);
  }
}

void WaterOilManager::CheckPositionOilWaterBottle(WaterOil type) {
  Log::Debug(type == WaterOil::water ? "water" : "oil");
  Log::Debug("### checkPosition");
  const Pour pour = PourOf(type);
  Node& bottle = pour.bottle.GetNode();
  if (FlatDistance(bottle.Position(), pour.filler.Position()) >= kFillerReach) {
    ReportStep(gameState::brokenMotorWaterOil);
    pour.bottle.TurnBack();
    return;
  }
  Daxo::AudioController::Play({"||2", "waterBottlePourOut"}).Start();
  // The bottle is turned off before it glides, so it cannot be grabbed on its way. AtPosition
  // follows only when the pouring has ended, so BothPoured does not count a bottle that is still
  // running out.
  pour.bottle.TurnOff(true);
  HideHints();
  pour.mark.Hide();
  Tweens::Chain(this)
      .Then(Tweens::Move(bottle, pour.filler.Position(), 1))
      .With(Tweens::Scale(bottle, 1, 1))
      .WhenDone({this, [this, type] { StartPouring(type); }});
}

void WaterOilManager::StartPouring(WaterOil type) {
  const Pour pour = PourOf(type);
  pour.bottle.GetNode().Hide();
  pour.filler.Show();
  pour.rig.Play(kPouring, {.tag = pour.rig.GetNode().name}).Queue("Idle");
}

void WaterOilManager::OnTrackEnded(const RigPlay& play) {
  for (const WaterOil type : kLiquids) {
    const Pour pour = PourOf(type);
    // Both rigs report here, and an ending can belong to another animation than the pouring. The
    // tag given in StartPouring is the name of the rig's node, which is why the two names must
    // differ.
    if (play.animation != kPouring || play.tag != pour.rig.GetNode().name) continue;
    pour.bottle.AtPosition = true;
    Tweens::MoveY(pour.filler, HideOilWaterBottles->Position().y, 1).WhenDone({this, &WaterOilManager::OnLifted});
  }
  if (BothPoured()) HidePanel();
}

// The two lifts can overlap. If the oil is poured while the water filler is still rising, the end
// of the water's lift already finds both poured and raises the event; the exchange then keeps the
// oil's lift from raising it a second time.
void WaterOilManager::OnLifted() {
  if (!BothPoured()) {
    ReportStep(gameState::brokenMotorWaterOil);
  } else if (!std::exchange(finished_, true)) {
    WaterOilGameOverEvent();
  }
}

void WaterOilManager::ShowHelp() {
  StartPulse(tween_1, *newWater);
  StartPulse(tween_2, *newOil);
}

void WaterOilManager::HideHelp() {
  StopPulse(tween_1, *newWater, kWaterScale);
  StopPulse(tween_2, *newOil, kOilScale);
}

void WaterOilManager::Release() {
  HidePanel();
  HideHelp();
  imageWater->Hide();
  imageOil->Hide();
}

void WaterOilManager::HidePanel() { Tweens::Move(*waterOilPanel, invisiblePositionWaterOilPanel->Position(), 1); }

}  // namespace Workshop
