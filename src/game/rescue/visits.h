#pragma once

#include <algorithm>

#include "platform/storage/prefs.h"

// Each drive is a visit, and each visit makes the rescue a little bigger.
namespace Visits {

inline constexpr std::string_view kKey = "VisitCount";

inline int Count() { return Prefs::GetInt(kKey, 1); }

inline void SetCount(int count) {
  Prefs::SetInt(kKey, count);
  Prefs::Save();
}

// How many animals wait, and how many windows burn.
inline int MissionSize() { return std::min(Count(), 6); }

}  // namespace Visits
