#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/picture.h"

// The art that the build has rasterised, by name, and the care of the memory it takes. One per launch.
class PictureLibrary {
 public:
  PictureLibrary();

  // Takes in a folder made by tools/rasterise.py.
  void AddFolder(const std::string& resourceFolder);
  // Empty when there is none.
  Picture Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Decodes these for drawing at that scale and keeps them until the next call. All others not in view are let go.
  void Preload(const std::vector<Picture>& pictures, float pixelsPerUnit);
  // Lets go of what has not been drawn for a while.
  void EndFrame();

 private:
  void ReleaseIdle(int frames);

  std::map<std::string, Picture, std::less<>> pictures_;
  std::set<PictureData*> kept_;
};
