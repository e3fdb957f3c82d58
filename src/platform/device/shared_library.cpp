/*
 * Opens a library and looks up its functions by name, turning either failure into an exception.
 */
#include "platform/device/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

// RTLD_LOCAL keeps this library's symbols from resolving references in libraries loaded later.
SharedLibrary::SharedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw std::runtime_error(std::string("no library function ") + name);
  return address;
}
