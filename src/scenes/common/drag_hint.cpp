/*
 * Adds a hidden hand that acts out the drag a callback asks for. IdleHint does the waiting and
 * asks Wanted() before Place() in each frame, so the drag kept by the first is there for the
 * second.
 */
#include "scenes/common/drag_hint.h"

#include "platform/motion/ease.h"
#include "scenes/common/idle_hint.h"
#include "scenes/common/props.h"

namespace {

class DragHint final : public IdleHint {
 public:
  DragHint(std::function<std::optional<WantedDrag>()> wanted, Node& hand)
      : IdleHint(hand, /*patience=*/4), wanted_(std::move(wanted)) {}

 private:
  static constexpr float kSecondsADrag = 2.2f;

  bool Wanted() override {
    drag_ = wanted_();
    return drag_.has_value();
  }

  void Place(Node& hand, float shown) override {
    // One pass takes 2.2 seconds. The hand rests at `from` for the first sixth, about 0.37
    // seconds, and at `to` for the last; at 1.1 seconds it is halfway.
    const float share = std::fmod(shown, kSecondsADrag) / kSecondsADrag;
    hand.SetPosition(Lerp(drag_->from, drag_->to, ApplyEase(Ease::InOutSine, Clamp01(share * 1.5f - 0.25f))));
  }

  std::function<std::optional<WantedDrag>()> wanted_;
  std::optional<WantedDrag> drag_;
};

}  // namespace

Node& AddDragHint(Node& view, std::function<std::optional<WantedDrag>()> wanted) {
  Node& hand = AddSprite(view, "DragHint", "common/hand", {}, Order::kHints).GetNode().Hide();
  view.Add<DragHint>(std::move(wanted), hand);
  return hand;
}
