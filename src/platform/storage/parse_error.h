#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A document that is not well-formed. The message starts with "line N: ".
class ParseError : public std::runtime_error {
 public:
  ParseError(std::string_view document, size_t offset, const std::string& reason);
};
