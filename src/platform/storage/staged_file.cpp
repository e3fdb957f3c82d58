#include "platform/storage/staged_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/storage/files.h"

namespace {

bool IsStillNamed(int descriptor, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino;
}

}  // namespace

// The temporary names repeat, so what a killed process left is reused instead of piling up. The lock keeps two
// writers of one file apart.
StagedFile::StagedFile(std::string path) : path_(std::move(path)) {
  if (path_.find('\0') != std::string::npos) throw FileError("cannot write a file whose name holds a NUL");
  const std::string folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) Files::CreateFolder(folder);
  for (int attempt = 0;; ++attempt) {
    temporaryPath_ = path_ + ".part" + std::to_string(attempt);
    descriptor_ = open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor_ < 0) Fail();
    const bool inUse = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!inUse && IsStillNamed(descriptor_, temporaryPath_)) return;
    close(descriptor_);
  }
}

StagedFile::~StagedFile() {
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
  close(descriptor_);
}

void StagedFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void StagedFile::Commit() {
  const bool whole = ftruncate(descriptor_, lseek(descriptor_, 0, SEEK_CUR)) == 0 && fdatasync(descriptor_) == 0;
  if (!whole || rename(temporaryPath_.c_str(), path_.c_str()) != 0) Fail();
  temporaryPath_.clear();
}

void StagedFile::Fail() const {
  const std::string reason = std::generic_category().message(errno);
  throw FileError("cannot write " + path_ + ": " + reason);
}
