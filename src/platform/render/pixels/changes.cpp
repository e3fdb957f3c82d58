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

std::vector<PixelBox> Changes(const DrawnFrame& before, const DrawnFrame& now) {
  if (before.width != now.width || before.height != now.height || before.clear != now.clear) {
    return {{0, 0, now.width, now.height}};
  }
  // A frame mostly repeats the last one, with a few things moved, added or taken away somewhere in its middle.
  std::span<const DrawnPatch> old = before.patches;
  std::span<const DrawnPatch> fresh = now.patches;
  while (!old.empty() && !fresh.empty() && old.front().SameAs(fresh.front())) {
    old = old.subspan(1);
    fresh = fresh.subspan(1);
  }
  while (!old.empty() && !fresh.empty() && old.back().SameAs(fresh.back())) {
    old = old.first(old.size() - 1);
    fresh = fresh.first(fresh.size() - 1);
  }
  std::vector<PixelBox> changes;
  const bool inStep = old.size() == fresh.size();
  for (size_t i = 0; i < std::max(old.size(), fresh.size()); ++i) {
    if (inStep && old[i].SameAs(fresh[i])) continue;
    if (i < old.size()) changes.push_back(old[i].touched);
    if (i < fresh.size()) changes.push_back(fresh[i].touched);
  }
  return changes;
}
