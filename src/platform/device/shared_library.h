#pragma once

// A system library that is loaded on first need, to keep it out of the game's start-up, and then stays loaded.
// Throws std::runtime_error when the library or a function is missing.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* fileName);

  template <class Signature>
  Signature* Function(const char* name) const {
    return reinterpret_cast<Signature*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* handle_;
};

// Declares a pointer to the library's function, under the name and with the type that its header gives it.
#define SHARED_FUNCTION(library, name) decltype(&::name) name = (library).Function<decltype(::name)>(#name)
