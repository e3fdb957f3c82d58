#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Daxo {

// An enumeration gets names by declaring `std::span<const EnumName> EnumNames(TheEnum)` in its own namespace.
struct EnumName {
  template <class T>
  constexpr EnumName(T value, std::string_view name) : value(static_cast<int>(value)), name(name) {}

  int value;
  std::string_view name;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};

namespace Utils {

std::string NameOf(int value, std::span<const EnumName> names);
std::optional<int> ParseEnum(std::string_view text, std::span<const EnumName> names);

// A value without a name is written as its number.
template <NamedEnum T>
std::string NameOf(T value) {
  return NameOf(static_cast<int>(value), EnumNames(value));
}

// Reads a name in any letter case, a number, or names separated by commas, whose bits are combined.
template <NamedEnum T>
T ToEnum(std::string_view text, T defaultValue = {}) {
  const std::optional<int> value = ParseEnum(text, EnumNames(defaultValue));
  return value ? static_cast<T>(*value) : defaultValue;
}

template <class Set, NamedEnum T>
void Add(Set& names, T value) {
  names.insert(NameOf(value));
}

}  // namespace Utils
}  // namespace Daxo
