#pragma once

#include <string>
#include <string_view>

namespace Web {

// Form encoding of a query value: a blank becomes "+", and all but letters, digits and "-_.*" become "%XX".
std::string Escape(std::string_view text);

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

}  // namespace Web
