#pragma once

#include <cstdlib>
#include <vector>

#include "framework/basement/utils/utils.h"

namespace Daxo::Utility {

// Hands out its items in a shuffled cycle, which repeats until the count has moved by two or more.
template <class T>
class RandomList : public std::vector<T> {
 public:
  explicit RandomList(int capacity = 0) { this->reserve(capacity); }
  explicit RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

  // An empty list gives the default value.
  T Get() {
    const int count = static_cast<int>(this->size());
    if (count == 0) return T{};
    if (std::abs(last_shuffled_ - count) > 1) {
      Utils::Shuffle(*this, false);
      last_shuffled_ = count;
      index_ = 0;
    }
    index_ = (index_ + 1) % count;
    return (*this)[index_];
  }

  void ForceShuffle() { last_shuffled_ = kNeverShuffled; }
  // The position last handed out.
  int index() const { return index_; }

 private:
  // Far enough from any count.
  static constexpr int kNeverShuffled = -3;

  int last_shuffled_ = kNeverShuffled;
  int index_ = 0;
};

}  // namespace Daxo::Utility
