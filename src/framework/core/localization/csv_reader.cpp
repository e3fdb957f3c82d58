#include "framework/core/localization/csv_reader.h"

#include <algorithm>

#include "platform/storage/text.h"

namespace Daxo::Localization::CSVReader {
namespace {

// A two-character line end leaves an empty line behind, which is skipped like any other.
std::vector<std::string> SplitLines(std::string_view data) {
  return Strings::Split(Strings::Replace(data, "\r", "\n"), '\n');
}

// At every comma that has an even number of quotes after it. Counted rather than matched with a regular expression,
// whose recursion a long line would carry off the stack.
std::vector<std::string> SplitValues(std::string_view line) {
  std::vector<std::string> values(1);
  auto quotesAhead = std::ranges::count(line, '"');
  for (const char c : line) {
    if (c == '"') --quotesAhead;
    if (c == ',' && quotesAhead % 2 == 0) {
      values.emplace_back();
    } else {
      values.back() += c;
    }
  }
  return values;
}

Value ReadValue(std::string text) {
  text.erase(text.find_last_not_of('"') + 1);
  text.erase(0, text.find_first_not_of('"'));
  std::erase(text, '\\');
  if (const auto whole = Numbers::ParseInt(text)) return *whole;
  if (const auto number = Numbers::ParseFloat(text)) return *number;
  return text;
}

}  // namespace

std::vector<Row> Read(std::string_view data) {
  const std::vector<std::string> lines = SplitLines(data);
  if (lines.size() < 2) return {};
  const std::vector<std::string> header = SplitValues(lines.front());
  std::vector<Row> rows;
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> values = SplitValues(lines[line]);
    if (values.front().empty()) continue;
    Row& row = rows.emplace_back();
    for (size_t i = 0; i < std::min(header.size(), values.size()); ++i) row[header[i]] = ReadValue(values[i]);
  }
  return rows;
}

std::string ToText(const Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* number = std::get_if<float>(&value)) return Numbers::ToText(*number);
  return std::get<std::string>(value);
}

}  // namespace Daxo::Localization::CSVReader
