#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/pixels/bitmap.h"

// Reads a PNG or JPEG file's bytes; gives nothing when they are neither or are damaged.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

std::string EncodePng(const Bitmap& bitmap);
