/*
 * Decodes and encodes pictures, and keeps icons on disk by alias. Saving and loading take the path
 * from the same ConstSettings call, so both work on the same file. An alias without a path is
 * passed over silently.
 */
#include "framework/basement/utils/texture2d_utils.h"

#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/utils/const_settings.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace Daxo::Texture2DUtils {

Picture Create(std::string_view bytes) { return Picture::Decode(bytes); }

Picture TryLoad(const std::string& path) {
  Picture texture;
  if (Files::Exists(path)) Utils::Try("Read texture", [&] { texture = Create(Files::Read(path)); });
  return texture;
}

std::string EncodeToPNG(const Picture& texture) { return texture.EncodePng(); }

void CacheLikeIconFor(std::string_view alias, const Picture& icon) {
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
  if (!path) return;
  Utils::Try("Save Icon.", [&] {
    // Thrown before Write, so an empty picture leaves an older cached file as it was.
    if (!icon) throw std::invalid_argument("there is no picture");
    Files::Write(*path, EncodeToPNG(icon));
  });
}

Picture TryLoadIconFor(std::string_view alias) {
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
  if (!path || !Files::Exists(*path)) return {};
  Picture icon = TryLoad(*path);
  // The file was there at the check above, so an empty icon means that reading or decoding it
  // failed.
  if (!icon) {
    Log::Error("Load icon can't read content alias {}", alias);
    Utils::Try("Delete corrupted cache", [&] { Files::Delete(*path); });
  }
  return icon;
}

}  // namespace Daxo::Texture2DUtils
