#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads comma-separated text whose first line names the columns.
namespace Daxo::Localization::CSVReader {

using Value = std::variant<int, float, std::string>;
using Row = std::map<std::string, Value>;

// Lines whose first value is empty are left out.
std::vector<Row> Read(std::string_view data);

std::string ToText(const Value& value);

}  // namespace Daxo::Localization::CSVReader
