#include "platform/render/pixels/changes.h"

#include <algorithm>
#include <span>

PixelBox PixelBox::Joined(const PixelBox& other) const {
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

std::vector<PixelBox> Gathered(const std::vector<PixelBox>& boxes, const PixelBox& area) {
  // Boxes closer than this are drawn as one, since each costs a walk through all the patches.
  constexpr int kNear = 24;
  const auto near = [](const PixelBox& a, const PixelBox& b) {
    return !PixelBox{a.left - kNear, a.top - kNear, a.right + kNear, a.bottom + kNear}.Within(b).Empty();
  };
  std::vector<PixelBox> gathered;
  for (const PixelBox& box : boxes) {
    PixelBox part = box.Within(area);
    if (part.Empty()) continue;
    // Joining two can bring the result near others that were apart, so look again until none is.
    for (auto other = gathered.begin(); other != gathered.end();) {
      if (near(part, *other)) {
        part = part.Joined(*other);
        gathered.erase(other);
        other = gathered.begin();
      } else {
        ++other;
      }
    }
    gathered.push_back(part);
  }
  return gathered;
}

bool DrawnPatch::SameAs(const DrawnPatch& other) const {
  return bitmap == other.bitmap && part == other.part && toSurface == other.toSurface && clip == other.clip &&
         tint == other.tint;
}

namespace {

using Patches = std::span<const DrawnPatch>;

// Marks the longest run of patches that both lists draw in the same order; only the others change pixels. Beyond a
// size where that would take long, nothing is marked.
std::pair<std::vector<bool>, std::vector<bool>> Common(Patches a, Patches b) {
  constexpr size_t kMostCells = 1 << 16;
  std::pair<std::vector<bool>, std::vector<bool>> kept{std::vector<bool>(a.size()), std::vector<bool>(b.size())};
  if ((a.size() + 1) * (b.size() + 1) > kMostCells) return kept;
  // longest[i][j]: of a from i and b from j.
  const size_t width = b.size() + 1;
  std::vector<std::uint16_t> longest((a.size() + 1) * width);
  const auto at = [&](size_t i, size_t j) -> std::uint16_t& { return longest[i * width + j]; };
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;) {
      at(i, j) = a[i].SameAs(b[j]) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i].SameAs(b[j])) {
      kept.first[i++] = kept.second[j++] = true;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  return kept;
}

}  // namespace

std::vector<PixelBox> Changes(const DrawnFrame& before, const DrawnFrame& now) {
  if (before.width != now.width || before.height != now.height || before.clear != now.clear) {
    return {{0, 0, now.width, now.height}};
  }
  // A frame mostly repeats the last one, with a few things moved, added or taken away somewhere in its middle.
  Patches old = before.patches;
  Patches fresh = now.patches;
  while (!old.empty() && !fresh.empty() && old.front().SameAs(fresh.front())) {
    old = old.subspan(1);
    fresh = fresh.subspan(1);
  }
  while (!old.empty() && !fresh.empty() && old.back().SameAs(fresh.back())) {
    old = old.first(old.size() - 1);
    fresh = fresh.first(fresh.size() - 1);
  }
  const auto [oldKept, freshKept] = Common(old, fresh);
  std::vector<PixelBox> changes;
  const auto addChanged = [&](Patches patches, const std::vector<bool>& kept) {
    for (size_t i = 0; i < patches.size(); ++i) {
      if (!kept[i]) changes.push_back(patches[i].touched);
    }
  };
  addChanged(old, oldKept);
  addChanged(fresh, freshKept);
  return changes;
}
