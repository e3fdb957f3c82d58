/*
 * Parses XML with pugixml and copies the tree into plain XmlElement values, which do not depend on
 * the pugixml document once Parse returns.
 */
#include "platform/storage/xml.h"

#include <pugixml.hpp>

namespace {

constexpr int kMaxDepth = 100;

XmlElement Convert(const pugi::xml_node& node, std::string_view text, int depth) {
  // Bounds the recursion. The root has depth 0, so 100 levels pass and an element on the next one
  // throws.
  if (depth == kMaxDepth) throw ParseError(text, static_cast<size_t>(node.offset_debug()), "nested too deeply");
  XmlElement element;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    // Text, comments and other kinds of node are passed over, so the text inside an element is not
    // kept.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, text, depth + 1));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text) {
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw ParseError(text, static_cast<size_t>(result.offset), result.description());
  return Convert(document.document_element(), text, 0);
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  // The first match wins. The pointer leads into `children`, so changing that vector can
  // invalidate it.
  for (const XmlElement& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes) {
    if (key == attributeName) return value;
  }
  return std::nullopt;
}
