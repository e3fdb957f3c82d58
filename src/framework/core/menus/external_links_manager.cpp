/*
 * Adapts external links to the ordered view stack: each link gets a wrapper that passes visibility
 * changes on as Show. The wrappers live in a per-launch map keyed by the link's address.
 */
#include "framework/core/menus/external_links_manager.h"

#include <map>

#include "framework/basement/views/ordered_views_manager.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"

namespace Daxo::ExternalLinksManager {
namespace {

constexpr int kStaticOrder = -1000;

class ExternalLinkOrderedView final : public IOrderedView {
 public:
  explicit ExternalLinkOrderedView(IExternalLinkView& view) : view(view) {}
  void OnVisibilityChanged(bool visible) override { view.Show(visible); }

 private:
  IExternalLinkView& view;
};

using Wrappers = std::map<const IExternalLinkView*, ExternalLinkOrderedView>;

}  // namespace

void AddLink(IExternalLinkView* externalLink) {
  if (!externalLink) return Log::Error("ExternalLink Views: You trying add is NULL");
  // Map nodes do not move when others are added, so the wrapper's address stays valid. Adding a
  // link again reuses its wrapper.
  auto& wrapper = PerLaunch<Wrappers>().try_emplace(externalLink, *externalLink).first->second;
  OrderedViewsManager::AddView(&wrapper, externalLink->IsStatic() ? kStaticOrder : 0);
}

void DeleteLink(IExternalLinkView* externalLink) {
  if (!externalLink) return Log::Error("ExternalLink Views: You trying delete is NULL");
  // The extracted node keeps the wrapper alive until RemoveView has returned. An unknown link is
  // ignored.
  if (const auto entry = PerLaunch<Wrappers>().extract(externalLink)) OrderedViewsManager::RemoveView(&entry.mapped());
}

}  // namespace Daxo::ExternalLinksManager
