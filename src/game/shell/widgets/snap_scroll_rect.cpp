/*
 * Brings a scroll area to rest on evenly spaced pages. InitPoints turns the page count into
 * positions from 0 to 1. Drag ends, page steps and SetPage go through GoTo, which picks the
 * target, and OnFrame glides there; a new drag clears lerp and so stops the glide.
 */
#include "game/shell/widgets/snap_scroll_rect.h"

#include <algorithm>

#include "platform/scene/clock.h"

namespace {
constexpr float kFlickSpeed = 200;
constexpr float kArrived = 1e-4f;
}  // namespace

void SnapScrollRect::OnWake() {
  scroll = GetNode().Get<ui::ScrollArea>();
  InitPoints(scroll->content ? static_cast<int>(scroll->content->GetNode().Children().size()) : 0);
}

void SnapScrollRect::InitPoints(int pageCount) {
  screens = std::max(pageCount, 0);
  // Five pages give a step of 0.25 and points at 0, 0.25, 0.5, 0.75 and 1; a single page sits at
  // 0.
  stepSize = screens < 2 ? 0 : 1.0f / static_cast<float>(screens - 1);
  points.clear();
  for (int page = 0; page < screens; ++page) points.push_back(stepSize * static_cast<float>(page));
}

void SnapScrollRect::NextPage() {
  if (isCanScroll) ChangePage(1);
}

void SnapScrollRect::PreviousPage() {
  if (isCanScroll) ChangePage(-1);
}

void SnapScrollRect::OnDragEnd(const ui::Pointer& /*pointer*/) {
  const float velocity = scroll->Velocity().x;
  // A flick counts from index, the page before the drag, however far the drag went.
  if (std::abs(velocity) > kFlickSpeed) return ChangePage(velocity > 0 ? -1 : 1);
  GoTo(NearestPage(), true);
}

int SnapScrollRect::NearestPage() const {
  const auto distance = [position = scroll->Position()](float point) { return std::abs(point - position); };
  return static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
}

void SnapScrollRect::GoTo(int page, bool glide) {
  if (points.empty()) return;
  index = std::clamp(page, 0, screens - 1);
  target = points[index];
  lerp = glide;
  if (!glide) scroll->SetPosition(target);
  UpdateIndicator();
  // Listeners hear of the page as the glide starts, even when it is the same page as before.
  onPageChanged(index);
}

void SnapScrollRect::UpdateIndicator() {
  for (int page = 0; page < std::ssize(indicators); ++page) indicators[page]->SetShown(page == index);
  if (tabName) tabName->text = tabNamePrefix + std::to_string(index + 1);
}

void SnapScrollRect::OnFrame() {
  if (!lerp) return;
  // The clamp keeps a long frame from overshooting the target.
  const float share = Clamp01(scroll->elasticity * static_cast<float>(speed) * Clock::Delta());
  const float position = Lerp(scroll->Position(), target, share);
  // Each step covers a share of what is left, so the glide would creep on without this limit.
  lerp = std::abs(position - target) > kArrived;
  scroll->SetPosition(lerp ? position : target);
}
