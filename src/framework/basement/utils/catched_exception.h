#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace Daxo {

// A failure as the framework reports it: who caught it, its class and its message.
class CatchedException final : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);
};

namespace Utils {

// The framework's error log. The prefix names the component that caught the failure.
void LogException(const std::exception& e, std::string_view prefix = "") noexcept;
// The same for whatever a catch block is handling.
void LogCaught(std::string_view prefix) noexcept;

// Runs the work and logs its failure; false when it failed.
template <class F>
bool Try(std::string_view prefix, F&& work) {
  try {
    work();
    return true;
  } catch (...) {
    LogCaught(prefix);
    return false;
  }
}

}  // namespace Utils
}  // namespace Daxo
