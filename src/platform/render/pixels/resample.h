#pragma once

#include "platform/render/pixels/bitmap.h"

// A smaller copy in which each pixel is the average of the area it stands for.
Bitmap Shrunk(const Bitmap& source, int width, int height);
