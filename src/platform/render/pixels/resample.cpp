/*
 * Averages areas of a bitmap down first and then across. Shrunk works out once which source pixels
 * lie under each new column and row. For each new row, AverageDown folds the source rows under it
 * into one line of full width, and AverageAcross folds that line into the new pixels. The line is
 * reused for the next row.
 */
#include "platform/render/pixels/resample.h"

#include <algorithm>
#include <cmath>

#include "platform/render/pixels/lanes.h"

namespace {

// The run of source pixels under one new pixel, with weights that add up to exactly 256.
struct Footprint {
  int first = 0;
  std::vector<uint16_t> weights;
};

// Weights are differences between rounded running totals, so rounding errors cannot pile up. From
// 3 pixels to 2 the step is 1.5: the first new pixel gets 171 and 85, the second 85 and 171.
std::vector<Footprint> Footprints(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Footprint> footprints(to);
  for (int i = 0; i < to; ++i) {
    const double start = i * step;
    footprints[i].first = static_cast<int>(start);
    for (int next = footprints[i].first + 1, given = 0; given < 256 && next <= from; ++next) {
      const int covered = std::min<int>(std::lround((next - start) / step * 256), 256);
      footprints[i].weights.push_back(covered - given);
      given = covered;
    }
  }
  return footprints;
}

// `count` is Lanes::kCount except for what is left at the end of a row.
inline void AverageDown(const Bitmap& source, const Footprint& rows, int x, int count, Pixel* out) {
  // Starting at half of 256 makes the shift below round to nearest. The largest sum, 255 * 256 +
  // 128 = 65408, still fits in 16 bits.
  Lanes::Channels sum{Lanes::Words{} + 128, Lanes::Words{} + 128};
  const Pixel* from = source.Row(rows.first) + x;
  for (size_t i = 0; i < rows.weights.size(); ++i) {
    Lanes::Pixels pixels{};
    std::memcpy(&pixels, from + i * source.Width(), count * sizeof(Pixel));
    const Lanes::Channels channels = Lanes::Split(pixels);
    sum.blueRed += channels.blueRed * rows.weights[i];
    sum.greenAlpha += channels.greenAlpha * rows.weights[i];
  }
  Lanes::Store(out + x, Lanes::Join({sum.blueRed >> 8, sum.greenAlpha >> 8}));
}

inline Pixel AverageAcross(const Pixel* row, const Footprint& columns) {
  uint32_t blueRed = 0x800080;
  uint32_t greenAlpha = 0x800080;
  row += columns.first;
  for (const uint32_t weight : columns.weights) {
    blueRed += (*row & 0xFF00FF) * weight;
    greenAlpha += (*row >> 8 & 0xFF00FF) * weight;
    ++row;
  }
  // Green and alpha went in shifted down by 8, so after weights of 256 they already stand in their
  // final bytes.
  return (blueRed >> 8 & 0xFF00FF) | (greenAlpha & 0xFF00FF00);
}

}  // namespace

Bitmap Shrunk(const Bitmap& source, int width, int height) {
  const std::vector<Footprint> columns = Footprints(source.Width(), width);
  const std::vector<Footprint> rows = Footprints(source.Height(), height);
  Bitmap result(width, height);
  // Lanes::Store writes kCount pixels even when the remainder is shorter or empty, hence the spare
  // room.
  std::vector<Pixel> line(source.Width() + Lanes::kCount);
  for (int y = 0; y < height; ++y) {
    int x = 0;
    for (; x + Lanes::kCount <= source.Width(); x += Lanes::kCount) {
      AverageDown(source, rows[y], x, Lanes::kCount, line.data());
    }
    AverageDown(source, rows[y], x, source.Width() - x, line.data());
    Pixel* out = result.EditRow(y);
    for (const Footprint& footprint : columns) *out++ = AverageAcross(line.data(), footprint);
  }
  return result;
}
