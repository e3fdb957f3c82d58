/*
 * Finds pictures through a map filled on the first frame, so no name is known before then.
 * ShowImage hides everything first, which means that an unknown name leaves no picture in view.
 */
#include "game/service/tireservice/hints/help_image_manager.h"

#include "platform/core/log.h"

void HelpImageManager::OnFirstFrame() {
  for (const auto& image : images) {
    // The first picture keeps the name; a later namesake is still hidden with the rest but cannot
    // be shown.
    if (!dictImages.emplace(image->name, image).second) Log::Error("Two help images are named {}", image->name);
  }
}

Ref<Node> HelpImageManager::ShowImage(const std::string& name) {
  HideAllImages();
  const auto found = dictImages.find(name);
  if (found == dictImages.end()) return nullptr;
  return found->second->Show();
}

void HelpImageManager::HideImage(const std::string& name) {
  if (const auto found = dictImages.find(name); found != dictImages.end()) found->second->Hide();
}

void HelpImageManager::HideAllImages() {
  for (const auto& image : images) image->Hide();
}
