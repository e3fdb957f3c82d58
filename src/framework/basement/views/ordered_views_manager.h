#pragma once

#include <optional>

namespace Daxo {

// An overlay that shows or hides itself as the stack tells it, which may be the same thing twice.
class IOrderedView {
 public:
  virtual void OnVisibilityChanged(bool visible) = 0;

 protected:
  // A view that is destroyed while in the stack leaves it.
  ~IOrderedView();
};

// The one stack of overlays: dialogs, panels, the banner. Only those of the highest order present are visible.
namespace OrderedViewsManager {

struct ViewNode {
  int order;
  IOrderedView* value;

  // The entry below; none at the bottom.
  std::optional<ViewNode> Previous() const;
};

// Adds the view or moves it. Order 0 means above the present top, and -1 means order 1.
void AddView(IOrderedView* view, int order = 0);
// The view itself is told nothing.
void RemoveView(IOrderedView* view);

// False hides every view.
void SetVisibility(bool visible);
// A simple refresh leaves out the views that were hidden already.
void Refresh(bool simple = false);

std::optional<ViewNode> first();
std::optional<ViewNode> last();

}  // namespace OrderedViewsManager
}  // namespace Daxo
