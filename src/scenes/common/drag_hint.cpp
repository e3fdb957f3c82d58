#include "scenes/common/drag_hint.h"

#include "platform/input/gestures.h"
#include "platform/motion/ease.h"
#include "platform/scene/clock.h"
#include "scenes/common/props.h"

namespace {

class DragHint final : public Component {
 public:
  DragHint(std::function<std::optional<WantedDrag>()> wanted, Node& hand) : wanted_(std::move(wanted)), hand_(hand) {}

 private:
  static constexpr float kPatience = 4;
  static constexpr float kSecondsADrag = 2.2f;

  void OnWake() override {
    Gestures::Held() += {this, [this](const Gesture&) { idle_ = 0; }};
  }

  void OnEnabled() override {
    idle_ = 0;
    hand_->Hide();
  }

  void OnFrame() override {
    const auto drag = wanted_();
    idle_ = drag ? idle_ + Clock::Delta() : 0;
    hand_->SetShown(idle_ > kPatience);
    if (!hand_->IsShown()) return;
    const float share = std::fmod(idle_ - kPatience, kSecondsADrag) / kSecondsADrag;
    hand_->SetPosition(Lerp(drag->from, drag->to, ApplyEase(Ease::InOutSine, Clamp01(share * 1.5f - 0.25f))));
  }

  std::function<std::optional<WantedDrag>()> wanted_;
  Ref<Node> hand_;
  float idle_ = 0;
};

}  // namespace

Node& AddDragHint(Node& view, std::function<std::optional<WantedDrag>()> wanted) {
  Node& hand = AddSprite(view, "DragHint", "common/hand", {}, Order::kHints).GetNode().Hide();
  view.Add<DragHint>(std::move(wanted), hand);
  return hand;
}
