/*
 * Keeps the indexed pictures by name and limits how many stay decoded. AddFolder reads only the
 * index; pixels are decoded when first asked for, or ahead of time by Preload. EndFrame passes the
 * end of the frame to each picture and then releases those idle for long, except the ones in
 * `kept_`, which holds plain pointers and owns nothing.
 */
#include "platform/render/picture_library.h"

#include <array>
#include <atomic>
#include <sstream>
#include <thread>

#include "platform/render/picture_data.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"

namespace {

constexpr int kIdleFramesUntilRelease = 300;
// Each may hold a whole backdrop for a moment, so more would cost memory.
constexpr int kLoadingThreads = 2;

// A viewBox counts downwards.
Rect BoundsOfViewBox(Vec2 corner, Vec2 size) {
  // A corner of (-50, -80) with a size of (100, 80) spans -50 to 50 across and 0 to 80 upwards,
  // before the division into units.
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
  // The name comes last and runs to the end of the line, so it may hold spaces. Reading stops at
  // the first entry that does not parse.
  while (index >> pixels.width >> pixels.height >> corner.x >> corner.y >> size.x >> size.y &&
         std::getline(index >> std::ws, name)) {
    // A name that is already known is replaced, so a folder added later wins.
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
  for (const Picture& picture : pictures) {
    if (!picture.Name().empty()) kept_.insert(picture.data_.get());
  }
  // A picture drawn in the frame just ended has an idle count of 1, so those in view are spared.
  // The new set is filled before this, or art wanted again would be decoded twice.
  ReleaseIdle(1);

  // The largest go first, so that the threads finish together.
  std::vector<PictureData*> queue(kept_.begin(), kept_.end());
  std::ranges::sort(queue, std::greater(),
                    [](const PictureData* data) { return data->size.width * data->size.height; });
  // The threads use `queue` and `next` by reference. Both are declared before `threads`, whose
  // destructor joins, so they outlive the work and the call returns only when all is decoded.
  // PictureData has no lock; the set holds each one once, so no two threads share one.
  std::atomic<size_t> next = 0;
  std::array<std::jthread, kLoadingThreads> threads;
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t i = next++; i < queue.size(); i = next++) {
        queue[i]->ForSize(queue[i]->bounds.Size() * pixelsPerUnit, true);
      }
    });
  }
}

void PictureLibrary::EndFrame() {
  for (const auto& [name, picture] : pictures_) picture.data_->EndFrame();
  ReleaseIdle(kIdleFramesUntilRelease);
}

void PictureLibrary::ReleaseIdle(int frames) {
  for (const auto& [name, picture] : pictures_) {
    // The count goes on rising after a release, so Release is called again each frame on pictures
    // that hold nothing.
    if (picture.data_->IdleFrames() > frames && !kept_.contains(picture.data_.get())) picture.data_->Release();
  }
}
