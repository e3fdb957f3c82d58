#pragma once

#include <string>

#include "framework/core/controls/pointer_click.h"
#include "framework/core/menus/external_links_manager.h"
#include "platform/device/deployment.h"
#include "platform/device/links.h"

namespace Daxo {

// While enabled, it hears from the overlay stack whether a link may be offered.
class ExternalLinkComponent final : public Component, public IExternalLink {
 public:
  bool is_static = false;
  Event<> OnExternalLinkHide;
  Event<> OnExternalLinkShow;

  void CreateLink() { ExternalLinksManager::AddLink(this); }
  void DestroyLink() { ExternalLinksManager::DeleteLink(this); }
  bool IsStatic() const override { return is_static; }
  void Show(bool param) override { (param ? OnExternalLinkShow : OnExternalLinkHide)(); }

 private:
  void OnEnabled() override { CreateLink(); }
  void OnDisabled() override { DestroyLink(); }
  void OnDestroyed() override { DestroyLink(); }
};

class OpenURL final : public PointerClickBase {
 public:
  std::string URL = Deployment::Value("publisher_site").Text();

  void Click(const ui::Pointer* /*eventData*/ = nullptr) override {
    if (!URL.empty()) Links::Open(URL);
  }
};

}  // namespace Daxo
