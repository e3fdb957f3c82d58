/*
 * Damages input to test how readers cope with it. Bytes that parse as JSON mostly go through
 * MutateValues, which rebuilds the tree and swaps some values for those from Damage; the rest, and
 * a quarter of the JSON, go through MutateBytes. All chance comes from one seeded source, so
 * adding or reordering a draw changes what a seed produces from there on.
 */
#include "support/mutator.h"

#include "platform/storage/text.h"

namespace {

using namespace std::string_literals;

// Counts the value itself and all inside it: [1,{"a":2}] gives 4. It is at least 1, so Mutate can
// divide by it: 2 damages wanted among 40 values give each a chance of 0.05.
int CountValues(const Json& json) {
  int count = 1;
  for (const Json& item : json.Items()) count += CountValues(item);
  for (const auto& [key, value] : json.Members()) count += CountValues(value);
  return count;
}

}  // namespace

std::string Mutator::Mutate(const std::string& bytes) {
  const std::optional<Json> json = Json::TryParse(bytes);
  if (!json || Chance(0.25f)) return MutateBytes(bytes);
  // Only a few at a time, since most readers refuse the whole document for one wrong type.
  return MutateValues(*json, random_.Float(1, 4) / CountValues(*json)).Write();
}

Json Mutator::MutateValues(const Json& json, float chance) {
  // Containers start empty and are refilled below; anything else is copied as it is. The value
  // passed in is never damaged itself, only what it contains.
  Json copy = json.IsArray() ? Json::Array() : json.IsObject() ? Json::Object() : json;
  const auto visit = [&](const Json& value) { return Chance(chance) ? Damage(value) : MutateValues(value, chance); };
  for (const auto& [key, value] : json.Members()) copy.Set(key, visit(value));
  for (const Json& item : json.Items()) {
    // An absent value is left out, so the items after it move up.
    if (const Json changed = visit(item); !changed.IsAbsent()) copy.Add(changed);
  }
  return copy;
}

std::string Mutator::MutateBytes(std::string bytes) {
  // One time in ten the input is thrown away, half of those for brackets nested deep enough to
  // strain a recursive parser.
  if (Chance(0.1f)) return Chance(0.5f) ? OddValue().Write() : std::string(100'000, '[');
  for (int edits = random_.Int(1, 5); edits > 0; --edits) {
    // Half of the edits go to the head, where a picture or a video states its sizes.
    const int size = static_cast<int>(bytes.size());
    // The upper bound is exclusive, as OneOf relies on too, so `at` falls on an existing byte if
    // there is one. Past the end, erase, insert and replace would throw.
    const std::size_t at = random_.Int(0, Chance(0.5f) ? size : std::min(size, 256));
    const std::size_t length = random_.Int(1, 9);
    switch (random_.Int(0, 6)) {
      case 0:
        bytes.resize(at);
        break;
      case 1:
        bytes.erase(at, length);
        break;
      case 2:
        bytes.insert(at, bytes.substr(at, length));
        break;
      case 3:
        // Near the end fewer bytes are left to replace, but `length` are still written, so the
        // result can grow.
        bytes.replace(at, length, length, Chance(0.5f) ? '\xff' : '\0');
        break;
      case 4:
        bytes.insert(at, OddNumber().Write());
        break;
      default:
        bytes.replace(at, 1, 1, static_cast<char>(random_.Int(0, 256)));
    }
  }
  return bytes;
}

Json Mutator::Damage(const Json& value) {
  // Otherwise the damage keeps to the value's own type, which gets past a reader's type checks.
  if (Chance(0.25f)) return Chance(0.3f) ? Json() : OddValue();
  if (value.IsNumber()) return OddNumber();
  if (value.IsText()) return OddText(value.Text());
  if (value.IsBool()) return !value.Bool();
  if (!value.IsArray() || Chance(0.3f)) return value.IsArray() ? Json::Array() : Json::Object();
  Json longer = value;
  // The size check keeps OneOf from picking out of an empty array.
  for (int more = random_.Int(1, 20); more > 0 && value.Size() > 0; --more) longer.Add(OneOf(value.Items()));
  return longer;
}

Json Mutator::OddNumber() {
  if (Chance(0.3f)) return random_.Int(-3, 40);
  const Json numbers[] = {0,         -1,        255,       256, 65'536, INT32_MAX, INT32_MAX, INT32_MAX - 1, INT32_MIN,
                          INT32_MIN, INT64_MAX, INT64_MIN, 0.5, 1e-40,  3e38,      -3e38,     1e308,         -1e308};
  return OneOf(numbers);
}

Json Mutator::OddText(const std::string& text) {
  // Text that holds a number mostly gets another number, to get past the reader's number parsing.
  if (Numbers::ParseLong(text) && Chance(0.8f)) return OddNumber().Write();
  // Goes back to the start, so JSON kept inside a text is damaged as JSON.
  if (Chance(0.6f)) return Mutate(text);
  // The s suffix keeps the zero byte and what follows it; a plain literal would end there.
  const std::string texts[] = {"",
                               " ",
                               "..",
                               "../../outside",
                               "/",
                               "a\0b"s,
                               "{}{0}%s%n",
                               "&#;&#99999999999;&#",
                               "<b><color=",
                               "Я🚒\n",
                               std::string(5000, 'W')};
  return OneOf(texts);
}

Json Mutator::OddValue() {
  const Json values[] = {nullptr, true, "text", OddNumber(), Json::Array(), Json::Array({nullptr}), Json::Object()};
  return OneOf(values);
}
