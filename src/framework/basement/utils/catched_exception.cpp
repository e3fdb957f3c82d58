/*
 * Formats a caught failure as prefix, short type name and message, and writes it to the error log.
 */
#include "framework/basement/utils/catched_exception.h"

#include "framework/basement/utils/type_name.h"
#include "platform/core/log.h"

namespace Daxo {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, Utils::ShortTypeName(typeid(e)), e.what())) {}

void Utils::LogException(const std::exception& e, std::string_view prefix) noexcept {
  Log::Error(CatchedException(prefix, e).what());
}

void Utils::LogCaught(std::string_view prefix) noexcept {
  try {
    // Rethrows the exception being handled to learn its type, so this must run inside a catch
    // block; elsewhere a bare throw ends the program.
    throw;
  } catch (const std::exception& e) {
    LogException(e, prefix);
  } catch (...) {
    LogException(std::runtime_error("unknown failure"), prefix);
  }
}

}  // namespace Daxo
