#include "platform/ui/controls/control.h"

#include "platform/ui/visuals/alpha_group.h"

namespace ui {
namespace {

constexpr Color kPressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr Color kLockedTint{0.8f, 0.8f, 0.8f, 0.55f};
constexpr float kPressedScale = 0.92f;

}  // namespace

bool Control::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const AlphaGroup* group = node->Get<AlphaGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsRunning();
}

Painter Control::Apply(const Painter& painter) const {
  if (feedback == Feedback::None) return painter;
  if (!IsInteractable()) return dullsWhenLocked ? painter.Tinted(kLockedTint) : painter;
  if (!pressed_) return painter;
  const float scale = feedback == Feedback::DarkenAndShrink ? kPressedScale : 1;
  const Vec2 centre = GetBox().Bounds().Centre();
  return painter.Tinted(kPressedTint).Transformed(Affine::From(centre * (1 - scale), 0, {scale, scale}));
}

}  // namespace ui
