/*
 * Holds a JSON value in a variant, with arrays and objects behind shared pointers, so a copy
 * shares its contents with the original. Lookups on the wrong type or a missing place give an
 * absent value, which can be looked into again, and typed reads then give the fallback. Set and
 * Add change a container in place only when nothing else shares it; otherwise they work on a fresh
 * one.
 */
#include "platform/storage/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/storage/text.h"

// By way of its shortest text, so that 0.3f is written as 0.3 and not as 0.30000001192092896.
Json::Json(float value) : value_(Numbers::ParseDouble(Numbers::ToText(value)).value_or(value)) {}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.value_ = std::make_shared<std::vector<Member>>(std::move(members));
  return object;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.value_ = std::make_shared<std::vector<Json>>(std::move(items));
  return array;
}

std::optional<int64_t> Json::Whole() const {
  if (IsInteger()) return std::get<int64_t>(value_);
  // 2^63 is the first double above the int64_t range, and casting it would be undefined. So 1e19
  // gives nothing, as does NaN, which fails the comparison, while -2.7 gives -2.
  constexpr double kLimit = 0x1p63;
  if (Is<double>() && std::abs(std::get<double>(value_)) < kLimit)
    return static_cast<int64_t>(std::get<double>(value_));
  return std::nullopt;
}

bool Json::Bool(bool fallback) const { return IsBool() ? std::get<bool>(value_) : fallback; }

int Json::Int(int fallback) const {
  // The fallback serves as the field: ReadInto leaves it alone when the value does not fit.
  ReadInto(fallback);
  return fallback;
}

int64_t Json::Long(int64_t fallback) const { return Whole().value_or(fallback); }

float Json::Float(float fallback) const {
  ReadInto(fallback);
  return fallback;
}

double Json::Double(double fallback) const {
  if (IsInteger()) return static_cast<double>(std::get<int64_t>(value_));
  return Is<double>() ? std::get<double>(value_) : fallback;
}

std::string Json::Text(std::string_view fallback) const {
  return IsText() ? std::get<std::string>(value_) : std::string(fallback);
}

Json Json::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  // Of two members with one name, the later counts.
  const auto& members = *std::get<SharedMembers>(value_);
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.first == key; });
  return found == members.rend() ? Json() : found->second;
}

Json Json::operator[](size_t index) const {
  return IsArray() && index < Size() ? (*std::get<SharedItems>(value_))[index] : Json();
}

size_t Json::Size() const {
  if (IsArray()) return std::get<SharedItems>(value_)->size();
  return IsObject() ? std::get<SharedMembers>(value_)->size() : 0;
}

std::vector<Json> Json::Items() const { return IsArray() ? *std::get<SharedItems>(value_) : std::vector<Json>(); }

std::vector<Json::Member> Json::Members() const {
  return IsObject() ? *std::get<SharedMembers>(value_) : std::vector<Member>();
}

bool Json::ReadInto(bool& field) const {
  field = Bool(field);
  return IsBool() || !HasValue();
}

bool Json::ReadInto(float& field) const {
  // The margin lets through the shortest text of the largest float, which lies just above it.
  constexpr double kLargest = std::numeric_limits<float>::max();
  // 3.4028235e38 is above the largest float by about one part in 10^8, so it passes and is
  // clamped. 1e39 leaves the field as it is and answers false.
  if (!IsNumber() || std::abs(Double()) > kLargest * (1 + 2e-8)) return !HasValue();
  field = static_cast<float>(std::clamp(Double(), -kLargest, kLargest));
  return true;
}

bool Json::ReadInto(double& field) const {
  field = Double(field);
  return IsNumber() || !HasValue();
}

bool Json::ReadInto(std::string& field) const {
  if (IsText()) field = Text();
  return IsText() || !HasValue();
}

Json& Json::Set(std::string_view key, Json value) {
  // Members() copies the list, so other holders of the old object don't see the change. For a
  // value of another type it is empty, which gives an empty object.
  if (!IsObject() || std::get<SharedMembers>(value_).use_count() > 1) *this = Object(Members());
  auto& members = *std::get<SharedMembers>(value_);
  const auto named = [&](const Member& member) { return member.first == key; };
  if (value.IsAbsent()) {
    // Every member of that name must go, or an earlier duplicate would come to light. A change
    // needs only the last one, which is the one that lookups find.
    std::erase_if(members, named);
  } else if (const auto found = std::find_if(members.rbegin(), members.rend(), named); found != members.rend()) {
    found->second = std::move(value);
  } else {
    members.emplace_back(key, std::move(value));
  }
  return *this;
}

Json& Json::Add(Json item) {
  // Adding an array to itself also copies it first, since the argument shares it, so no array
  // comes to contain itself.
  if (!IsArray() || std::get<SharedItems>(value_).use_count() > 1) *this = Array(Items());
  std::get<SharedItems>(value_)->push_back(std::move(item));
  return *this;
}
