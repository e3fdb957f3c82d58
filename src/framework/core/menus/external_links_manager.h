#pragma once

namespace Daxo {

// Something that leads out of the game, and must not be offered while a dialog covers it.
class IExternalLinkView {
 public:
  // A static link lies under every other overlay; any other goes on top.
  virtual bool IsStatic() const = 0;
  virtual void Show(bool param) = 0;

 protected:
  ~IExternalLinkView() = default;
};

class IExternalLink : public IExternalLinkView {
 protected:
  ~IExternalLink() = default;
};

// Keeps such views in the overlay stack. A view must be deleted here before it is destroyed.
namespace ExternalLinksManager {

void AddLink(IExternalLinkView* externalLink);
void DeleteLink(IExternalLinkView* externalLink);

}  // namespace ExternalLinksManager
}  // namespace Daxo
