#pragma once

#include <cstdint>
#include <span>

#include "platform/render/pixels/bitmap.h"

// The part of a bitmap that a hand at its centre passes over. Angles are anticlockwise from the right.
Bitmap Wedge(const Bitmap& source, float fromDegrees, float toDegrees);

// Writes `source` into a bitmap of its size, faded by a grid of alphas (bottom row first) stretched smoothly over it.
void ApplyMask(const Bitmap& source, std::span<const uint8_t> cells, int columns, Bitmap& result);
