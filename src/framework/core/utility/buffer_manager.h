#pragma once

#include <any>
#include <map>
#include <string>
#include <variant>

#include "platform/core/per_launch.h"

namespace Daxo {

// Values that one scene leaves for the next.
class BufferManager {
 public:
  using Key = std::variant<std::string, int>;

  static void SetVar(const Key& key, std::any value) { buffer()[key] = std::move(value); }
  static void RemoveVar(const Key& key) { buffer().erase(key); }

  // A value of another type counts as missing.
  template <class T>
  static T GetVar(const Key& key, T defVar = {}) {
    const auto entry = buffer().find(key);
    const T* value = entry == buffer().end() ? nullptr : std::any_cast<T>(&entry->second);
    return value ? *value : defVar;
  }

 private:
  struct Table : std::map<Key, std::any> {};

  static Table& buffer() { return PerLaunch<Table>(); }
};

}  // namespace Daxo
