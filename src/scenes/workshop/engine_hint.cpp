/*
 * Acts out the next drag in the engine bay with a hand, after a spell without touches. In each
 * frame EngineHint derives the drag from the engine's own state, so there are no steps to keep in
 * line with it. The idle count grows only while there is a drag to show, and a held touch or a
 * fresh enabling sets it back to 0.
 */
#include "scenes/workshop/engine_hint.h"

#include <optional>

#include "platform/motion/ease.h"
#include "platform/scene/clock.h"
#include "scenes/common/props.h"

namespace {

class EngineHint final : public Component {
 public:
  EngineHint(Workshop::BrokenMotorManager& engine, Node& hand) : engine_(engine), hand_(hand) {}

 private:
  static constexpr float kPatience = 4;
  static constexpr float kSecondsADrag = 2.2f;

  struct Drag {
    Vec3 from;
    Vec3 to;
  };

  void OnWake() override {
    Gestures::Held() += {this, [this](const Gesture&) { idle_ = 0; }};
  }

  void OnEnabled() override {
    idle_ = 0;
    hand_->Hide();
  }

  void OnFrame() override {
    const auto drag = NextDrag();
    idle_ = drag ? idle_ + Clock::Delta() : 0;
    hand_->SetShown(idle_ > kPatience);
    // Past this line the drag has a value: without one the count was set to 0 above, which hides
    // the hand.
    if (!hand_->IsShown()) return;
    // The part of the present pass that is over, from 0 up to 1. An idle count of 5.1 is 1.1 past
    // the patience, which gives 0.5.
    const float share = std::fmod(idle_ - kPatience, kSecondsADrag) / kSecondsADrag;
    // Stretching the share and clamping it holds the hand still for the first and the last sixth
    // of a pass, so that start and goal can be seen.
    hand_->SetPosition(Lerp(drag->from, drag->to, ApplyEase(Ease::InOutSine, Clamp01(share * 1.5f - 0.25f))));
  }

  std::optional<Drag> NextDrag() const {
    const auto& refill = *engine_->waterOilManager;
    if (refill.imageWater->IsShown()) return Drag{refill.newWater->GetNode().Position(), refill.startWaterPosition};
    if (refill.imageOil->IsShown()) return Drag{refill.newOil->GetNode().Position(), refill.startOilPosition};
    for (const auto& part : engine_->details) {
      if (!part->PlayPazleGame()) continue;
      // The result of Hide() picks the half of the job: false leads from the part's place to the
      // bin, true from the panel's button to that place.
      if (!part->Hide()) return Drag{part->StartPosition(), engine_->trashcan->GetNode().Position()};
      return Drag{engine_->panel->GetNode().Find(part->DetailName())->Position(), part->StartPosition()};
    }
    return std::nullopt;
  }

  Ref<Workshop::BrokenMotorManager> engine_;
  Ref<Node> hand_;
  float idle_ = 0;
};

}  // namespace

void AddEngineHint(Node& view, Workshop::BrokenMotorManager& engine) {
  view.Add<EngineHint>(engine, AddSprite(view, "DragHint", "common/hand", {}, Order::kHints).GetNode().Hide());
}
