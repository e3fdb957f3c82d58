/*
 * Turns a runtime type into a readable dotted name, whose last part is the short form.
 */
#include "framework/basement/utils/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/storage/text.h"

namespace Daxo::Utils {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; on failure it gives null.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        &std::free);
  return Strings::Replace(readable ? readable.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) { return Strings::Split(FullTypeName(type), '.').back(); }

}  // namespace Daxo::Utils
