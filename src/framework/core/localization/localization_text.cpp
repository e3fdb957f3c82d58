#include "framework/core/localization/localization_text.h"

#include <optional>

#include "framework/core/localization/csv_reader.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/text.h"
#include "platform/storage/xml.h"

namespace Daxo::Localization {
namespace {

using Entries = std::vector<LocalTextData>;

std::optional<Entries> ReadJson(std::string_view content) {
  const Json table = Json::TryParse(content).value_or(Json());
  if (!table.IsObject()) return std::nullopt;
  Entries entries;
  for (const Json& entry : table["data"].Items()) entries.push_back({entry["key"].Text(), entry["text"].Text()});
  return entries;
}

std::optional<Entries> ReadXml(std::string_view content) {
  XmlElement root;
  try {
    root = XmlElement::Parse(content);
  } catch (const ParseError&) {
    return std::nullopt;
  }
  if (root.name != "LocalizationText") return std::nullopt;
  Entries entries;
  const XmlElement* data = root.Child("data");
  if (!data) return entries;
  for (const XmlElement& entry : data->children) {
    if (entry.name != "String") continue;
    entries.push_back({entry.Attribute("key").value_or(""), entry.Attribute("text").value_or("")});
  }
  return entries;
}

std::optional<Entries> ReadCsv(std::string_view content, const std::string& language) {
  Entries entries;
  for (const CSVReader::Row& row : CSVReader::Read(content)) {
    if (!row.contains("Keys") || !row.contains(language)) return std::nullopt;
    const auto cell = [&](const std::string& column) { return Strings::Trim(CSVReader::ToText(row.at(column))); };
    entries.push_back({cell("Keys"), cell(language)});
  }
  if (entries.empty()) return std::nullopt;
  return entries;
}

}  // namespace

bool LocalizationText::TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                                const std::string& lang_key) {
  std::optional<Entries> entries;
  if (IsJson(format)) entries = ReadJson(content);
  if (IsXml(format)) entries = ReadXml(content);
  if (format == TextFormat::Obsolete) entries = ReadCsv(content, lang_key);
  result = entries ? std::make_shared<LocalizationText>(LocalizationText{.data = std::move(*entries)}) : nullptr;
  return entries.has_value();
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  for (const LocalTextData& entry : data) {
    if (entry.key == key) return entry.text;
  }
  if (!defVal.empty()) return std::string(defVal);
  Log::Error("LocalizationManager: Text with key '{}'  does not exist .", key);
  return empty;
}

}  // namespace Daxo::Localization
