/*
 * Converts numbers and UTF-8 text without consulting the locale. Number parsing trims the text and
 * then demands that from_chars use up all the rest. Lower-casing, comparing, counting and cutting
 * share one decoder, TakeCharacter, which takes at least one byte on each call, so the loops
 * around it end even on malformed input.
 */
#include "platform/storage/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  std::string digits = Strings::Trim(text);
  // from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
  // therefore fails.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  const char* const last = digits.data() + digits.size();
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), last, value);
  // Parsing stops at the first character that does not fit, so "12px" is caught by `end`. "inf"
  // and "nan" do parse as floating point and are caught by isfinite.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
std::string PrintNumber(T value) {
  // The longest shortest form of a double has 24 characters, as in "-2.2250738585072014e-308", so
  // the conversion cannot run out of room.
  char buffer[32];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0xD0 is 11010000, so two bytes. A single
  // one marks a continuation byte with no lead.
  const int size = std::countl_one(lead);
  if (size == 0) return lead;
  const auto following = static_cast<size_t>(size - 1);
  // Only the lead byte is gone when a check fails, so the next call starts right after it and a
  // good character there is not lost.
  if (size == 1 || size > 4 || text.size() < following) return kReplacement;
  // Keeps the payload bits of the lead. For 0xD0 0x90 that is 0x10, and the loop makes it 0x10 <<
  // 6 | 0x10 = 0x410.
  char32_t character = lead & (0x7Fu >> size);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  // The smallest value that needs each length. 0xC0 0x80 would give 0, below 0x80, and is refused
  // as an overlong form.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (character < kSmallest[following] || character > 0x10FFFF) return kReplacement;
  text.remove_prefix(following);
  return character;
}

// Runs of capitals whose small letters lie a fixed distance away.
struct Alphabet {
  char32_t first, last, distance;
};
constexpr Alphabet kAlphabets[] = {{U'A', U'Z', 0x20}, {U'А', U'Я', 0x20}, {U'Ѐ', U'Џ', 0x50}};

char32_t Lower(char32_t letter) {
  for (const auto& [first, last, distance] : kAlphabets) {
    if (letter >= first && letter <= last) return letter + distance;
  }
  return letter;
}

}  // namespace

namespace Numbers {

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }
std::string ToText(float value) { return PrintNumber(value); }
std::string ToText(double value) { return PrintNumber(value); }

}  // namespace Numbers

namespace Strings {

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  // The remainder is added even when empty, so "a," gives "a" and "", and an empty text gives one
  // empty part.
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text.append(i == 0 ? "" : separator).append(parts[i]);
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever, so it skips the loop and the text comes back
  // unchanged. Inserted text is not searched again.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::u32string characters = Decode(text);
  std::ranges::transform(characters, characters.begin(), Lower);
  return Encode(characters);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    if (Lower(TakeCharacter(a)) != Lower(TakeCharacter(b))) return false;
  }
  return a.empty() && b.empty();
}

size_t Length(std::string_view text) { return Decode(text).size(); }

std::string Cut(std::string_view text, size_t characters) {
  std::string_view rest = text;
  for (; characters > 0 && !rest.empty(); --characters) TakeCharacter(rest);
  // Copies up to where the decoder stopped, so no character is split and malformed bytes before
  // that point stay as they were.
  return std::string(text.substr(0, text.size() - rest.size()));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // Each comparison that holds adds one following byte. 0x410 passes only the first, so it
    // becomes 0xC0 | 0x10 = 0xD0 and then 0x80 | 0x10 = 0x90.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return text;
}

}  // namespace Strings
