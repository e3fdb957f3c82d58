#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers as text, the same in every locale. Parsing takes the whole text, allowing blanks around it and a sign.
namespace Numbers {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);  // Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);

// The shortest text that reads back as the same number: "0.5", "3".
std::string ToText(float value);
std::string ToText(double value);

}  // namespace Numbers

// Operations on UTF-8 text.
namespace Strings {

std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);  // Keeps empty parts.
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Letter case is known for ASCII and Cyrillic.
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// These count characters, not bytes. A malformed byte is one U+FFFD.
size_t Length(std::string_view text);
std::string Cut(std::string_view text, size_t characters);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Strings
