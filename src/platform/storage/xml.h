#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/parse_error.h"

// An element of an XML document with its attributes and child elements.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  // Gives the root element. Throws ParseError, also for nesting deeper than any honest document has.
  static XmlElement Parse(std::string_view text);

  const XmlElement* Child(std::string_view childName) const;
  std::optional<std::string> Attribute(std::string_view attributeName) const;
};
