/*
 * Converts between enum values and their names through a table that the caller supplies.
 */
#include "framework/basement/utils/enum_names.h"

#include <algorithm>

#include "platform/storage/text.h"

namespace Daxo::Utils {

std::string NameOf(int value, std::span<const EnumName> names) {
  const auto found = std::ranges::find(names, value, &EnumName::value);
  return found == names.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> ParseEnum(std::string_view text, std::span<const EnumName> names) {
  // A number is accepted without a look at the table, so it may be a value that has no name.
  if (const std::optional<int> number = Numbers::ParseInt(text)) return number;
  std::optional<int> bits;
  for (const std::string& part : Strings::Split(text, ',')) {
    const std::string wanted = Strings::Trim(part);
    const auto found = std::ranges::find_if(
        names, [&](const EnumName& each) { return Strings::EqualIgnoringCase(each.name, wanted); });
    if (found == names.end()) return std::nullopt;
    // Names with values 1 and 4 combine to 5. One unknown name rejects the whole text, even after
    // others have matched.
    bits = bits.value_or(0) | found->value;
  }
  return bits;
}

}  // namespace Daxo::Utils
