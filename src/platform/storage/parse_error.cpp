#include "platform/storage/parse_error.h"

#include <algorithm>

namespace {

std::string LineAt(std::string_view document, size_t offset) {
  // An offset past the end takes in the whole document.
  const std::string_view before = document.substr(0, offset);
  return std::to_string(1 + std::count(before.begin(), before.end(), '\n'));
}

}  // namespace

ParseError::ParseError(std::string_view document, size_t offset, const std::string& reason)
    : std::runtime_error("line " + LineAt(document, offset) + ": " + reason) {}
