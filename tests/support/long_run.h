#pragma once

#include <cstdlib>

// The seeded tests take another seed, or more rounds, from the environment.
inline int RunSetting(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value ? std::atoi(value) : usual;
}
