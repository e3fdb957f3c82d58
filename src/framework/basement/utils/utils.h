#pragma once

#include <fmt/core.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/utils/enum_names.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/device/device.h"

namespace Daxo::Utils {

// Gives the shuffled items; without `create_copy` the input is shuffled too.
template <class T>
std::vector<T> Shuffle(std::vector<T>& items, bool create_copy = true) {
  std::vector<T> shuffled = items;
  for (int n = static_cast<int>(shuffled.size()); n > 0; --n) std::swap(shuffled[n - 1], shuffled[Random::Int(0, n)]);
  if (!create_copy) items = shuffled;
  return shuffled;
}

template <class T>
std::vector<T> Shuffle(const std::vector<T>& items) {
  std::vector<T> copy = items;
  return Shuffle(copy);
}

template <class T>
std::vector<T> CopyArray(const std::vector<T>& items) {
  return items;
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> items, std::type_identity_t<T> element) {
  items.push_back(std::move(element));
  return items;
}

// The count, then a numbered line for each item.
template <class T>
std::string ConvertToString(const std::vector<T>& items) {
  std::string text = fmt::format("Length = {}\n", items.size());
  for (std::size_t i = 0; i < items.size(); ++i) text += fmt::format("{}:\t{}\n", i, items[i]);
  return text;
}

// A settings record with its defaults.
template <class T>
T CreateScriptableAsset() {
  return T{};
}

DevicePlatform GetTargetPlatform();

// A random id that is made once and kept in the preferences.
std::string GetUID();
std::string Md5Sum(std::string_view text);

void SetCurrentTimeToPref(std::string_view key);
// Whether now is later than the stored time plus the delay; `defVal` when no readable time is stored.
bool HasTimePassed(std::string_view key, std::chrono::milliseconds delay, bool defVal = true);
bool HasTimePassed(std::string_view key, double days, bool defVal = true);

// The speed that covers the distance in the duration.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec3 current, Vec3 target, float duration);

// Drops numeric character references such as "&#39;".
std::string UnencodeHtml(std::string_view text);

}  // namespace Daxo::Utils
