/*
 * Creates a folder with mkdtemp and removes it on destruction, ignoring errors because a
 * destructor should not throw.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "zorbu-XXXXXX") {
  // Replaces the six X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
