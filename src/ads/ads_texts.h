#pragma once

#include <exception>
#include <string>

// For log lines and the messages of units.
namespace Daxo::ADS {

inline std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// What the exception being handled says. An SDK may throw anything.
inline std::string CaughtMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace Daxo::ADS
