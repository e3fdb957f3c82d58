/*
 * Finds sound resources and shares one clip object for each name during a launch. Load and LoadAll
 * go through Find, which fills the map, while a clip's length is measured only when first asked
 * for.
 */
#include "platform/sound/sound_clip.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/sound/ogg_reader.h"
#include "platform/storage/resources.h"

namespace {

struct KnownClips {
  std::map<std::string, ClipRef, std::less<>> byResource;
};

}  // namespace

ClipRef SoundClip::Find(std::string_view resource) {
  auto& known = PerLaunch<KnownClips>().byResource;
  if (const auto found = known.find(resource); found != known.end()) return found->second;
  const std::optional<std::string> path = Resources::Find(std::string(resource) + ".ogg");
  // A miss is not remembered, so the next call searches again.
  if (!path) return nullptr;
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  const std::string name(resource.substr(resource.rfind('/') + 1));
  return known[std::string(resource)] = std::make_shared<SoundClip>(name, *path);
}

ClipRef SoundClip::Load(std::string_view resource) {
  ClipRef clip = Find(resource);
  if (!clip) Log::Error("No sound \"{}\"", resource);
  return clip;
}

std::vector<ClipRef> SoundClip::LoadAll(std::string_view folder) {
  // Otherwise "Sounds/" would make keys like "Sounds//Horn", and the same clip would be held
  // twice.
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::vector<ClipRef> clips;
  for (const std::string& name : Resources::List(folder, ".ogg")) {
    if (ClipRef clip = Find(std::string(folder) + "/" + name)) clips.push_back(std::move(clip));
  }
  return clips;
}

const SoundClip::Measure& SoundClip::Measured() const {
  if (!measure_) {
    const OggReader reader(path_);
    if (!reader.IsOpen()) Log::Error("Cannot decode the sound {}", path_);
    // A failure is stored too, so it is logged once. The default frequency then makes Length 0 /
    // 44100 = 0 instead of a division by zero.
    measure_ = reader.IsOpen() ? Measure{reader.Frames(), reader.Frequency()} : Measure{};
  }
  return *measure_;
}
