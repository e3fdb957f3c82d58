/*
 * Keeps views in one list sorted by order and tells them whether they belong to the highest order
 * present. A change at the top leads to Refresh, which walks a copy of the list downwards and
 * hands the views to Tell; a view added lower down is told alone. Callbacks may change the list
 * during this, so Tell looks the view up afresh and removes one whose callback fails.
 */
#include "framework/basement/views/ordered_views_manager.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "framework/basement/utils/catched_exception.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"

namespace Daxo {

IOrderedView::~IOrderedView() { OrderedViewsManager::RemoveView(this); }

namespace OrderedViewsManager {
namespace {

constexpr int kAboveTop = 0;
constexpr int kFirstOrder = 1;
constexpr int kAliasOfFirstOrder = -1;

struct State {
  bool global_visible = true;
  // From the bottom up; among equal orders the later one is higher.
  std::vector<ViewNode> stack;
};

std::vector<ViewNode>& Stack() { return PerLaunch<State>().stack; }
auto Find(const IOrderedView* view) { return std::ranges::find(Stack(), view, &ViewNode::value); }

int WantedOrder(int order) {
  if (order == kAliasOfFirstOrder) return kFirstOrder;
  if (order != kAboveTop) return order;
  // Above a top order of 5 this gives 6. The min keeps the sum from overflowing when the top is
  // already the largest int.
  return Stack().empty() ? kFirstOrder : std::min(Stack().back().order, std::numeric_limits<int>::max() - 1) + 1;
}

// Goes by the stack as it is now, since the view told before may have changed it. False when the view failed.
bool Tell(IOrderedView* view) {
  const auto node = Find(view);
  // The view left the stack during an earlier callback; that is no failure, so the walk goes on.
  if (node == Stack().end()) return true;
  const bool visible = PerLaunch<State>().global_visible && node->order == Stack().back().order;
  if (Utils::Try("Ordered View", [&] { view->OnVisibilityChanged(visible); })) return true;
  RemoveView(view);
  return false;
}

}  // namespace

std::optional<ViewNode> ViewNode::Previous() const {
  const auto node = Find(value);
  // A ViewNode is a copy, so its view may have left the stack since; it then has no previous
  // entry.
  if (node == Stack().begin() || node == Stack().end()) return std::nullopt;
  return *std::prev(node);
}

void AddView(IOrderedView* view, int order) {
  if (!view) {
    Log::Error("Ordered Views: You trying add is NULL");
    return;
  }
  // A loop, because RemoveView can refresh the others and a callback may add this view again. A
  // view that already has the wanted order stays put; for order 0 it is enough to share the
  // highest order.
  for (auto node = Find(view); node != Stack().end(); node = Find(view)) {
    if (node->order == (order == kAboveTop ? Stack().back().order : WantedOrder(order))) return;
    RemoveView(view);
  }
  const int wanted = WantedOrder(order);
  // Inserts behind equal orders: a new 2 among 1, 2, 3 goes to index 2, just before the 3.
  Stack().insert(std::ranges::upper_bound(Stack(), wanted, {}, &ViewNode::order), {wanted, view});
  if (Stack().back().value == view) {
    Refresh(true);
  } else {
    Tell(view);
  }
}

void RemoveView(IOrderedView* view) {
  if (!view) {
    Log::Error("Ordered Views: You trying remove is NULL");
    return;
  }
  const auto node = Find(view);
  if (node == Stack().end()) return;
  // Must be read before the erase, after which the last entry is another one or none.
  const bool wasTop = Stack().back().value == view;
  Stack().erase(node);
  if (wasTop) Refresh(true);
}

void SetVisibility(bool visible) {
  // The new value is stored before Refresh runs, because Tell reads it. An unchanged value tells
  // nobody.
  if (std::exchange(PerLaunch<State>().global_visible, visible) != visible) Refresh();
}

void Refresh(bool simple) {
  const bool topTwoOrdersOnly = simple && PerLaunch<State>().global_visible;
  const std::vector<ViewNode> topDown(Stack().rbegin(), Stack().rend());
  int ordersMet = 0;
  for (std::size_t i = 0; i < topDown.size(); ++i) {
    if (i == 0 || topDown[i].order != topDown[i - 1].order) ++ordersMet;
    // With orders 5, 5, 3, 1 both 5s and the 3 are told, and the walk ends at the 1.
    if (topTwoOrdersOnly && ordersMet > 2) return;
    if (!Tell(topDown[i].value)) return;
  }
}

std::optional<ViewNode> first() { return Stack().empty() ? std::nullopt : std::optional(Stack().front()); }
std::optional<ViewNode> last() { return Stack().empty() ? std::nullopt : std::optional(Stack().back()); }

}  // namespace OrderedViewsManager
}  // namespace Daxo
