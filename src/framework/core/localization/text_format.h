#pragma once

#include <cstdint>

namespace Daxo {

// The form of the text tables. The single- and several-root forms are read alike; Obsolete is CSV.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

constexpr bool IsJson(TextFormat format) {
  return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot;
}

constexpr bool IsXml(TextFormat format) {
  return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
}

}  // namespace Daxo
