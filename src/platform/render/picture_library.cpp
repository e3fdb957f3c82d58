#include "platform/render/picture_library.h"

#include <sstream>

#include "platform/render/picture_data.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"

namespace {

constexpr int kIdleFramesUntilRelease = 300;

// A viewBox counts downwards.
Rect BoundsOfViewBox(Vec2 corner, Vec2 size) {
  return {Vec2{corner.x, -corner.y - size.y} / Picture::kPixelsPerUnit,
          Vec2{corner.x + size.x, -corner.y} / Picture::kPixelsPerUnit};
}

}  // namespace

PictureLibrary::PictureLibrary() { AddFolder("art"); }

void PictureLibrary::AddFolder(const std::string& resourceFolder) {
  const std::optional<std::string> indexPath = Resources::Find(resourceFolder + "/index.txt");
  if (!indexPath) return;
  const std::string folder = indexPath->substr(0, indexPath->rfind('/'));
  std::istringstream index(Files::Read(*indexPath));
  PixelSize pixels;
  Vec2 corner;
  Vec2 size;
  std::string name;
  while (index >> pixels.width >> pixels.height >> corner.x >> corner.y >> size.x >> size.y &&
         std::getline(index >> std::ws, name)) {
    pictures_[name] = Picture(
        std::make_shared<PictureData>(name, folder + "/" + name + ".png", pixels, BoundsOfViewBox(corner, size)));
  }
}

Picture PictureLibrary::Find(std::string_view name) const {
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? Picture() : found->second;
}

std::vector<std::string> PictureLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, picture] : pictures_) names.push_back(name);
  return names;
}

void PictureLibrary::Preload(const std::vector<Picture>& pictures, float pixelsPerUnit) {
  kept_.clear();
  for (const Picture& picture : pictures) kept_.insert(picture.data_.get());
  ReleaseIdle(1);
  for (const Picture& picture : pictures) {
    if (picture) picture.data_->ForSize(picture.Size() * pixelsPerUnit, true);
  }
}

void PictureLibrary::EndFrame() {
  for (const auto& [name, picture] : pictures_) picture.data_->EndFrame();
  ReleaseIdle(kIdleFramesUntilRelease);
}

void PictureLibrary::ReleaseIdle(int frames) {
  for (const auto& [name, picture] : pictures_) {
    if (picture.data_->IdleFrames() > frames && !kept_.contains(picture.data_.get())) picture.data_->Release();
  }
}
