#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/parse_error.h"

// A JSON value, cheap to copy. Reading never fails: whatever is not there is an absent value, and a value of another
// type gives the caller's fallback, so `json["a"][2]["b"].Int(7)` is safe on any document.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json() = default;  // Absent.
  Json(std::nullptr_t) : value_(nullptr) {}
  template <std::same_as<bool> T>
  Json(T value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T value) : value_(static_cast<int64_t>(value)) {}
  Json(float value);
  Json(double value) : value_(value) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(const char* value) : value_(std::string(value)) {}

  static Json Object(std::vector<Member> members = {});
  static Json Array(std::vector<Json> items = {});
  template <class Range>
  static Json ArrayOf(const Range& values) {
    return Array(std::vector<Json>(values.begin(), values.end()));
  }

  // Throws ParseError, also for nesting deeper than any honest document has.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
  std::string Write(bool indented = false) const;

  bool IsAbsent() const { return Is<std::monostate>(); }
  bool IsNull() const { return Is<std::nullptr_t>(); }
  bool HasValue() const { return !IsAbsent() && !IsNull(); }
  bool IsBool() const { return Is<bool>(); }
  bool IsInteger() const { return Is<int64_t>(); }
  bool IsNumber() const { return IsInteger() || Is<double>(); }
  bool IsText() const { return Is<std::string>(); }
  bool IsArray() const { return Is<SharedItems>(); }
  bool IsObject() const { return Is<SharedMembers>(); }

  // The integer reads drop a fraction, and give the fallback for a number out of their range.
  bool Bool(bool fallback = false) const;
  int Int(int fallback = 0) const;
  int64_t Long(int64_t fallback = 0) const;
  float Float(float fallback = 0) const;
  double Double(double fallback = 0) const;
  std::string Text(std::string_view fallback = "") const;

  Json operator[](std::string_view key) const;
  Json operator[](size_t index) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsAbsent(); }
  size_t Size() const;                  // Of an array or an object.
  std::vector<Json> Items() const;      // Empty unless an array.
  std::vector<Member> Members() const;  // In document order; empty unless an object.

  // Overlays a record's field: `json["delay"].ReadInto(delay)`. The field stays as it is when the value is absent or
  // null, and also when it has the wrong type, which alone answers false.
  bool ReadInto(bool& field) const;
  bool ReadInto(float& field) const;
  bool ReadInto(double& field) const;
  bool ReadInto(std::string& field) const;
  template <std::integral T>
  bool ReadInto(T& field) const {
    const std::optional<int64_t> whole = Whole();
    if (!whole || !std::in_range<T>(*whole)) return !HasValue();
    field = static_cast<T>(*whole);
    return true;
  }
  template <class T>
  bool ReadInto(std::vector<T>& field) const {
    if (!IsArray()) return !HasValue();
    std::vector<T> values;
    for (const Json& item : Items()) {
      T value{};
      if (!item.ReadInto(value)) return false;
      values.push_back(std::move(value));
    }
    field = std::move(values);
    return true;
  }

  // These turn a value of another type into an object or an array first. Setting an absent value removes the member.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json item);

 private:
  using SharedItems = std::shared_ptr<std::vector<Json>>;
  using SharedMembers = std::shared_ptr<std::vector<Member>>;

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }
  std::optional<int64_t> Whole() const;

  std::variant<std::monostate, std::nullptr_t, bool, int64_t, double, std::string, SharedItems, SharedMembers> value_;
};
