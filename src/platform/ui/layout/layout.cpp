#include "platform/ui/layout/layout.h"

#include <deque>
#include <utility>

#include "platform/core/per_launch.h"
#include "platform/scene/frame.h"

namespace ui {
namespace {

// Two layouts that undo each other's work must not hang the frame.
constexpr int kMostRunsAtOnce = 10000;

struct Backlog {
  void OnFirstUse() { Frame::On(Phase::Layout) += &Layout::Settle; }

  std::deque<Ref<Layout>> layouts;
  bool settling = false;
};

}  // namespace

void Layout::InvalidateAllOn(const Node& node) {
  for (const auto& component : node.Components()) {
    if (auto* layout = dynamic_cast<Layout*>(component.get())) layout->Invalidate();
  }
}

void Layout::Settle() {
  Backlog& backlog = PerLaunch<Backlog>();
  if (backlog.layouts.empty() || std::exchange(backlog.settling, true)) return;
  for (int runs = 0; runs < kMostRunsAtOnce && !backlog.layouts.empty(); ++runs) {
    const Ref<Layout> layout = backlog.layouts.front();
    backlog.layouts.pop_front();
    if (!layout) continue;
    if (layout->IsEnabled()) Guarded([&] { layout->Arrange(); });
    // Only now, so that a layout's own changes do not queue it again.
    layout->queued_ = false;
  }
  backlog.settling = false;
}

void Layout::Invalidate() {
  if (!std::exchange(queued_, true)) PerLaunch<Backlog>().layouts.emplace_back(this);
}

std::vector<Box*> Layout::Members() const {
  std::vector<Box*> members;
  for (const Node* child : GetNode().Children()) {
    Box* box = child->Get<Box>();
    if (box && child->IsShown() && !child->IsDoomed() && !box->IgnoresLayout()) members.push_back(box);
  }
  return members;
}

Vec2 Layout::InnerSize(const Margins& margins) const {
  return GetBox().Size() - Vec2{margins.left + margins.right, margins.top + margins.bottom};
}

void Layout::Put(Box& member, const Margins& margins, Vec2 corner, Vec2 size) {
  const Vec2 pivot = member.Pivot();
  const Vec2 bottomLeft{margins.left + corner.x, -margins.top - corner.y - size.y};
  member.SetPlace({{{0, 1}, {0, 1}}, bottomLeft + size * pivot, size, pivot});
}

}  // namespace ui
