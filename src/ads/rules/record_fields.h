#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/storage/json.h"

// Reading JSON over a record. An absent or null key leaves its field alone; a value of the wrong type throws.
namespace Daxo::ADS {

template <class T>
void ReadField(const Json& record, std::string_view key, T& field) {
  if constexpr (std::is_enum_v<T>) {
    int number = static_cast<int>(field);
    ReadField(record, key, number);
    field = static_cast<T>(number);
  } else if (!record[key].ReadInto(field)) {
    throw std::invalid_argument("wrong value for " + std::string(key));
  }
}

template <class T>
void ReadField(const Json& record, std::string_view key, std::optional<T>& field) {
  if (!record[key].HasValue()) return;
  T value{};
  ReadField(record, key, value);
  field = std::move(value);
}

inline const Json& RequireObject(const Json& record) {
  if (!record.IsObject()) throw std::invalid_argument("a JSON object is expected");
  return record;
}

}  // namespace Daxo::ADS
