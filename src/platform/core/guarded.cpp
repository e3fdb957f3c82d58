/*
 * Logs the exception being handled by rethrowing it, which ends the program when there is none.
 */
#include "platform/core/guarded.h"

#include <exception>

#include "platform/core/log.h"

void LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error("Exception: {}", error.what());
  } catch (...) {
    Log::Error("Exception of an unknown type");
  }
}
