#include "platform/storage/bundles.h"

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"

namespace Bundles {

std::string ShippedFolder() { return Resources::ShippedFolder() + "/Bundles"; }

void KeepOnlyVersion(const std::string& name, std::uint32_t version) {
  const std::string cache = Folders::Cache() + "/Bundles/";
  // Going by the listing keeps a name such as ".." from leading anywhere else.
  for (const std::string& bundle : Files::ListFolders(cache)) {
    if (bundle != name) continue;
    for (const std::string& cached : Files::ListFolders(cache + bundle)) {
      if (cached != std::to_string(version)) Files::DeleteFolder(cache + bundle + "/" + cached);
    }
  }
}

}  // namespace Bundles
