/*
 * Turns a text table in JSON, XML or CSV into a list of key and text pairs, and looks texts up in
 * it. Parse picks the reader by format, and a reader reports a table of the wrong shape with
 * ParseError, which TryParse turns into a null result. Entries keep the order of the input, and
 * Get scans from the front, so the first of two equal keys wins.
 */
#include "framework/core/localization/localization_text.h"

#include "framework/core/localization/csv_reader.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/parse_error.h"
#include "platform/storage/text.h"
#include "platform/storage/xml.h"

namespace Daxo::Localization {
namespace {

using Entries = std::vector<LocalTextData>;

Entries ReadJson(std::string_view content) {
  const Json table = Json::Parse(content);
  if (!table.IsObject()) throw ParseError(content, 0, "expected an object");
  Entries entries;
  for (const Json& entry : table["data"].Items()) entries.push_back({entry["key"].Text(), entry["text"].Text()});
  return entries;
}

Entries ReadXml(std::string_view content) {
  const XmlElement root = XmlElement::Parse(content);
  if (root.name != "LocalizationText") throw ParseError(content, 0, "expected the root LocalizationText");
  Entries entries;
  const XmlElement* data = root.Child("data");
  // A root without data gives an empty table, whereas a CSV without rows is rejected.
  if (!data) return entries;
  for (const XmlElement& entry : data->children) {
    if (entry.name != "String") continue;
    entries.push_back({entry.Attribute("key").value_or(""), entry.Attribute("text").value_or("")});
  }
  return entries;
}

Entries ReadCsv(std::string_view content, const std::string& language) {
  Entries entries;
  for (const CSVReader::Row& row : CSVReader::Read(content)) {
    // Both columns are checked before row.at reads them, so a missing language surfaces as
    // ParseError, the one exception that TryParse handles.
    if (!row.contains("Keys") || !row.contains(language))
      throw ParseError(content, 0, "expected the columns Keys and " + language);
    const auto cell = [&](const std::string& column) { return Strings::Trim(CSVReader::ToText(row.at(column))); };
    entries.push_back({cell("Keys"), cell(language)});
  }
  // The column check sits inside the loop and never runs for a table without rows, so that case is
  // caught here.
  if (entries.empty()) throw ParseError(content, 0, "expected a row of texts");
  return entries;
}

Entries Read(std::string_view content, TextFormat format, const std::string& lang_key) {
  if (IsJson(format)) return ReadJson(content);
  if (IsXml(format)) return ReadXml(content);
  if (format == TextFormat::Obsolete) return ReadCsv(content, lang_key);
  throw ParseError(content, 0, "not a format of text tables");
}

}  // namespace

std::shared_ptr<LocalizationText> LocalizationText::Parse(std::string_view content, TextFormat format,
                                                          const std::string& lang_key) {
  // loaded_lang stays None here, because lang_key only picks a CSV column and is not turned into a
  // language.
  return std::make_shared<LocalizationText>(LocalizationText{.data = Read(content, format, lang_key)});
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                                const std::string& lang_key) {
  try {
    result = Parse(content, format, lang_key);
  } catch (const ParseError&) {
    result = nullptr;
  }
  return result != nullptr;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  for (const LocalTextData& entry : data) {
    // An entry with an empty text is returned as it is; the default serves only a missing key.
    if (entry.key == key) return entry.text;
  }
  if (!defVal.empty()) return std::string(defVal);
  Log::Error("LocalizationManager: Text with key '{}'  does not exist .", key);
  return empty;
}

}  // namespace Daxo::Localization
