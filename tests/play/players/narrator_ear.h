#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/localization/localization_manager.h"
#include "support/journal.h"

// What a child hears of the narrator, from the journal's starts and ends of sounds.
namespace NarratorEar {

inline bool IsNarration(std::string_view name) {
  for (const std::string_view prefix : {"n-", "qz-", "mistake_", "menu_hello", "chest_cards", "rateme"}) {
    if (name.starts_with(prefix)) return true;
  }
  return name.ends_with("_hint");
}

struct Line {
  std::string name;
  double start = 0;
  double end = -1;  // Not yet ended.

  double Seconds() const { return end - start; }
  // Whole when it lasted as long as its clip, to within a frame or two.
  bool IsWhole() const {
    const ClipRef clip = Daxo::LocalizationManager::GetSound(name);
    return clip && Seconds() > clip->Length() - 0.04;
  }
};

// In the order they started. An end with no start among the entries is left out; a line that has not ended ends at
// `until`.
inline std::vector<Line> LinesIn(const std::vector<Journal::Entry>& entries, double until) {
  std::vector<Line> lines;
  for (const auto& [time, kind, text] : entries) {
    if (!IsNarration(text)) continue;
    if (kind == "sound") lines.push_back({text, time});
    if (kind != "sound-end") continue;
    const auto open = std::ranges::find_if(lines, [&](const Line& line) { return line.name == text && line.end < 0; });
    if (open != lines.end()) open->end = time;
  }
  for (Line& line : lines) {
    if (line.end < 0) line.end = until;
  }
  return lines;
}

inline bool IsSpeaking(const Journal& journal) {
  const auto narrated = [](std::vector<std::string> names) {
    return std::ranges::count_if(names, [](const std::string& name) { return IsNarration(name); });
  };
  return narrated(journal.Texts("sound")) > narrated(journal.Texts("sound-end"));
}

struct Overlap {
  std::string under, over;
  double seconds;
};

// Each pair of lines that sounded together, by how long.
inline std::vector<Overlap> OverlapsIn(const std::vector<Line>& lines) {
  std::vector<Overlap> overlaps;
  for (auto first = lines.begin(); first != lines.end(); ++first) {
    for (auto second = first + 1; second != lines.end(); ++second) {
      const double seconds = std::min(first->end, second->end) - std::max(first->start, second->start);
      if (seconds > 0) overlaps.push_back({first->name, second->name, seconds});
    }
  }
  return overlaps;
}

// The longest stretch in which three or more lines sounded at once.
inline double LongestThreeAtOnce(const std::vector<Line>& lines) {
  double longest = 0;
  for (const Line& line : lines) {
    std::vector<double> others;  // The ends of the lines still speaking as this one starts.
    for (const Line& other : lines) {
      if (&other != &line && other.start <= line.start && other.end > line.start) others.push_back(other.end);
    }
    if (others.size() < 2) continue;
    std::ranges::sort(others, std::greater());
    longest = std::max(longest, std::min(line.end, others[1]) - line.start);
  }
  return longest;
}

}  // namespace NarratorEar
