#pragma once

#include <map>

#include "platform/scene/node.h"

// The pictures that show where a tool must go, one at a time, by name.
class HelpImageManager : public Component {
 public:
  std::vector<Ref<Node>> images;

  // Null for an unknown name.
  Ref<Node> ShowImage(const std::string& name);
  void HideImage(const std::string& name);
  void HideAllImages();

 private:
  void OnFirstFrame() override;

  std::map<std::string, Ref<Node>> dictImages;
};
