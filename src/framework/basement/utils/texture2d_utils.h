#pragma once

#include <string>
#include <string_view>

#include "platform/render/picture.h"

// Pictures from image files, and the cache of other apps' icons that house ads and cross-promotion share. Wherever
// there is no picture to be had the answer is an empty one.
namespace Daxo::Texture2DUtils {

// PNG or JPEG.
Picture Create(std::string_view bytes);
Picture TryLoad(const std::string& path);
std::string EncodeToPNG(const Picture& texture);

// Replaces an older icon.
void CacheLikeIconFor(std::string_view alias, const Picture& icon);
// A cached file that cannot be read is deleted.
Picture TryLoadIconFor(std::string_view alias);

}  // namespace Daxo::Texture2DUtils
