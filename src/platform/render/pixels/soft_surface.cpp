#include "platform/render/pixels/soft_surface.h"

#include "platform/render/pixels/band_workers.h"
#include "platform/render/pixels/runs.h"

namespace {

// The pixels from `begin` up to but not including `end`.
struct Span {
  int begin;
  int end;

  int Count() const { return end - begin; }
  bool Empty() const { return end <= begin; }

  // Those whose centres lie between two coordinates.
  Span Between(float low, float high) const {
    const auto edge = [&](float at) { return static_cast<int>(std::ceil(std::clamp<float>(at - 0.5f, begin, end))); };
    const int first = edge(low);
    return {first, std::max(first, edge(high))};
  }

  // Those for which start + step * centre lies between two values.
  Span Where(float start, float step, float low, float high) const {
    if (step > 0) return Between((low - start) / step, (high - start) / step);
    if (step < 0) return Between((high - start) / step, (low - start) / step);
    return start >= low && start <= high ? *this : Span{begin, begin};
  }
};

bool IsWhole(float value) { return value == std::floor(value); }

// Finds the colours of a patch, row by row.
class PatchReader {
 public:
  explicit PatchReader(const Patch& patch)
      : bitmap_(patch.bitmap),
        part_(patch.part),
        toBitmap_(patch.toSurface.Inverse()),
        step_(FixedPoint::From(toBitmap_.xAxis)),
        turned_(toBitmap_.xAxis.y != 0 || toBitmap_.yAxis.x != 0),
        aligned_(toBitmap_.xAxis == Vec2{1, 0} && toBitmap_.yAxis == Vec2{0, 1} && IsWhole(toBitmap_.origin.x) &&
                 IsWhole(toBitmap_.origin.y)),
        screenPixel_{std::hypot(toBitmap_.xAxis.x, toBitmap_.yAxis.x),
                     std::hypot(toBitmap_.xAxis.y, toBitmap_.yAxis.y)} {}

  // Turned edges are smoothed. Upright ones stay hard, or tiles would show a seam where they meet.
  float Feather() const { return turned_ ? 0.5f : 0; }

  bool Filters() const { return !aligned_; }

  // Narrows `span` to what the patch touches in row y and gives those pixels. `line` is room for a whole row.
  const Pixel* Read(int y, Span& span, Pixel* line) const {
    const Vec2 start = toBitmap_.Apply({0, y + 0.5f});
    if (turned_) span = Inside(span, start, Grown(Feather()));
    if (aligned_) return bitmap_.Row(static_cast<int>(start.y)) + static_cast<int>(start.x) + span.begin;
    SampleSpan(start, span, line);
    if (turned_) SmoothEdges(start, span, line);
    return line + span.begin;
  }

 private:
  Rect Grown(float pixels) const { return {part_.min - screenPixel_ * pixels, part_.max + screenPixel_ * pixels}; }
  Vec2 PlaceOf(Vec2 start, int x) const { return start + toBitmap_.xAxis * (x + 0.5f); }

  Span Inside(Span span, Vec2 start, const Rect& area) const {
    return span.Where(start.x, toBitmap_.xAxis.x, area.min.x, area.max.x)
        .Where(start.y, toBitmap_.xAxis.y, area.min.y, area.max.y);
  }

  void SampleSpan(Vec2 start, Span span, Pixel* line) const {
    if (bitmap_.Pixels().size() == 1) return std::fill(line + span.begin, line + span.end, bitmap_.Pixels()[0]);
    // Counted from the row's start, so that a pixel comes out the same wherever its span begins.
    FixedPoint at = FixedPoint::From(PlaceOf(start, 0) - Vec2{0.5f, 0.5f}).After(span.begin, step_);
    for (; !span.Empty() && !IsWellInside(bitmap_, at); at = at.After(1, step_)) {
      line[span.begin++] = Sample(bitmap_, at);
    }
    for (; !span.Empty(); --span.end) {
      const FixedPoint last = at.After(span.Count() - 1, step_);
      if (IsWellInside(bitmap_, last)) break;
      line[span.end - 1] = Sample(bitmap_, last);
    }
    SampleRun(bitmap_, at, step_, span.Count(), line + span.begin);
  }

  void SmoothEdges(Vec2 start, Span span, Pixel* line) const {
    const Span whole = Inside(span, start, Grown(-Feather()));
    for (const Span edge : {Span{span.begin, whole.begin}, Span{whole.end, span.end}}) {
      for (int x = edge.begin; x < edge.end; ++x) {
        if (line[x] != 0) line[x] = Faded(line[x], static_cast<uint32_t>(Coverage(PlaceOf(start, x)) * 256));
      }
    }
  }

  float Coverage(Vec2 at) const {
    return Clamp01(std::min(at.x - part_.min.x, part_.max.x - at.x) / screenPixel_.x + 0.5f) *
           Clamp01(std::min(at.y - part_.min.y, part_.max.y - at.y) / screenPixel_.y + 0.5f);
  }

  const Bitmap& bitmap_;
  Rect part_;
  Affine toBitmap_;
  FixedPoint step_;
  bool turned_;
  bool aligned_;      // pixel for pixel, so there is nothing to filter
  Vec2 screenPixel_;  // its size in the bitmap
};

// The columns of `columns`, and the rows of `rows`, that a patch can change.
Span Columns(const Patch& patch, const Rect& bounds, Span columns, float feather) {
  return columns.Between(patch.clip.min.x, patch.clip.max.x).Between(bounds.min.x - feather, bounds.max.x + feather);
}
Span Rows(const Patch& patch, const Rect& bounds, Span rows, float feather) {
  return rows.Between(patch.clip.min.y, patch.clip.max.y).Between(bounds.min.y - feather, bounds.max.y + feather);
}

// Bands of rows are shared out as cores come free, so several to a core evens out busy and empty parts of the screen.
constexpr int kBandsPerThread = 4;
constexpr int kLeastBandRows = 16;

}  // namespace

void SoftSurface::Clear(Color color) {
  // What was asked for before cannot show through.
  patches_.clear();
  clear_ = ToPixel(color.WithAlpha(1));
}

void SoftSurface::Draw(const Patch& patch) { patches_.push_back(patch); }

void SoftSurface::Finish() {
  DrawnFrame now = Drawn();
  const std::vector<PixelBox> changes = last_ ? Changes(*last_, now) : std::vector<PixelBox>{{0, 0, width_, height_}};
  BandWorkers& workers = BandWorkers::Shared();
  const int bands = std::clamp(height_ / kLeastBandRows, 1, workers.Threads() * kBandsPerThread);
  lines_.resize(static_cast<size_t>(bands) * width_);
  std::vector<std::vector<PixelBox>> drawn(bands);
  workers.Run(bands, [&](int band) {
    const PixelBox rows{0, height_ * band / bands, width_, height_ * (band + 1) / bands};
    drawn[band] = Gathered(changes, rows);
    for (const PixelBox& box : drawn[band]) DrawBox(box, now.patches, lines_.data() + band * width_);
  });
  changed_.clear();
  for (const auto& boxes : drawn) changed_.insert(changed_.end(), boxes.begin(), boxes.end());
  if (last_) *last_ = std::move(now);
  patches_.clear();
  clear_.reset();
  Surface::Finish();
}

DrawnFrame SoftSurface::Drawn() const {
  DrawnFrame frame{width_, height_, clear_, {}};
  frame.patches.reserve(patches_.size());
  for (const Patch& patch : patches_) {
    const Rect bounds = patch.toSurface.BoundsOf(patch.part);
    // As wide as any feathered edge.
    const Span columns = Columns(patch, bounds, {0, width_}, 0.5f);
    const Span rows = Rows(patch, bounds, {0, height_}, 0.5f);
    frame.patches.push_back({patch.bitmap.Id(),
                             patch.part,
                             patch.toSurface,
                             patch.clip,
                             patch.tint,
                             {columns.begin, rows.begin, columns.end, rows.end}});
  }
  return frame;
}

void SoftSurface::DrawBox(const PixelBox& box, const std::vector<DrawnPatch>& drawn, Pixel* line) const {
  if (clear_) {
    for (int y = box.top; y < box.bottom; ++y) std::fill(Row(y) + box.left, Row(y) + box.right, *clear_);
  }
  for (size_t i = 0; i < patches_.size(); ++i) {
    if (!drawn[i].touched.Within(box).Empty()) DrawPatch(patches_[i], box, line);
  }
}

void SoftSurface::DrawPatch(const Patch& patch, const PixelBox& box, Pixel* line) const {
  const PatchReader reader(patch);
  const Rect bounds = patch.toSurface.BoundsOf(patch.part);
  const Span columns = Columns(patch, bounds, {box.left, box.right}, reader.Feather());
  const Span rows = Rows(patch, bounds, {box.top, box.bottom}, reader.Feather());
  if (columns.Empty()) return;
  const Pixel tint = ToPixel(patch.tint);
  for (int y = rows.begin; y < rows.end; ++y) {
    Span span = columns;
    const Pixel* pixels = reader.Read(y, span, line);
    BlendRun(pixels, tint, span.Count(), Row(y) + span.begin);
  }
}
