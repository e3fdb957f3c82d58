#pragma once

#include <string>
#include <typeinfo>

// Class names for log lines.
namespace Daxo::Utils {

std::string FullTypeName(const std::type_info& type);   // "Daxo.ServiceFade"
std::string ShortTypeName(const std::type_info& type);  // "ServiceFade"

}  // namespace Daxo::Utils
