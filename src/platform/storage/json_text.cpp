// Json to and from text, apart from the rest because the library is slow to compile.
#include <nlohmann/json.hpp>

#include "platform/storage/json.h"

namespace {

using Library = nlohmann::ordered_json;

// Copying, writing and destroying a value all recurse.
constexpr size_t kMaxDepth = 100;

// Builds a Json from the parser's events.
class Builder final : public Library::json_sax_t {
 public:
  // Only a view of the text is kept, for the line numbers of errors, so the text must outlive the
  // builder.
  explicit Builder(std::string_view text) : text_(text) {}

  Json Result() { return std::move(result_); }

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // The parser reports whole numbers without a minus sign here. Those above the int64_t range
    // lose precision as doubles: 18446744073709551615 becomes about 1.8446744073709552e19.
    return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(Library::binary_t&) override { return false; }

  bool start_object(size_t) override { return Open(true); }
  bool start_array(size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The member waits with an absent value until Put fills it in, either at once or when the
    // container that follows is closed.
    open_.back().members.emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(size_t bytesRead, const std::string&, const Library::exception& error) override {
    // The library's message opens with an id and a position, and may end with a long quotation of the input.
    std::string reason = error.what();
    if (const size_t colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    // A find without a match gives the largest size_t, so the minimum then falls to the other two
    // lengths.
    reason.resize(std::min({reason.size(), reason.find("; last read"), size_t{200}}));
    // The count includes the byte at which the parser stopped. Leaving it out keeps a line break
    // there from moving the error to the next line.
    throw ParseError(text_, bytesRead - 1, reason);
  }

 private:
  struct Container {
    bool isObject;
    std::vector<Json::Member> members;
    std::vector<Json> items;
  };

  bool Open(bool isObject) {
    // A hundred containers may be open at once; the next one throws.
    if (open_.size() == kMaxDepth) throw ParseError(text_, 0, "nested too deeply");
    open_.push_back({isObject, {}, {}});
    return true;
  }

  bool Close() {
    // The container leaves the stack before Put runs, so that it lands in the one around it, or in
    // result_ if it was the outermost.
    Container closed = std::move(open_.back());
    open_.pop_back();
    return Put(closed.isObject ? Json::Object(std::move(closed.members)) : Json::Array(std::move(closed.items)));
  }

  // For [1,{"a":2}], 1 goes into the array's items and 2 into the waiting member a. Closing the
  // object appends it to the array, and closing the array sets result_.
  bool Put(Json value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (open_.back().isObject) {
      open_.back().members.back().second = std::move(value);
    } else {
      open_.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::string_view text_;
  std::vector<Container> open_;
  Json result_;
};

Library ToLibrary(const Json& json) {
  if (json.IsBool()) return json.Bool();
  // This comes before IsNumber, which is also true of integers: as a double, one above 2^53 could
  // change.
  if (json.IsInteger()) return json.Long();
  if (json.IsNumber()) return json.Double();
  if (json.IsText()) return json.Text();
  Library result = json.IsArray() ? Library::array() : json.IsObject() ? Library::object() : Library();
  // Items and Members are empty for other types, so both loops can run on anything. An absent item
  // is written as null, while an absent member is left out.
  for (const Json& item : json.Items()) result.push_back(ToLibrary(item));
  for (const auto& [key, value] : json.Members()) {
    if (!value.IsAbsent()) result[key] = ToLibrary(value);
  }
  return result;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder(text);
  // The result is not needed, since the builder reports errors by throwing.
  Library::sax_parse(text, &builder);
  return builder.Result();
}

std::optional<Json> Json::TryParse(std::string_view text, std::string* error) {
  try {
    return Parse(text);
  } catch (const ParseError& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

std::string Json::Write(bool indented) const {
  // Invalid UTF-8 is written as the replacement character, where the library would otherwise
  // throw. An indent of -1 puts everything on one line.
  return ToLibrary(*this).dump(indented ? 2 : -1, ' ', false, Library::error_handler_t::replace);
}
