#include "platform/storage/staged_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace {

bool IsStillNamed(int descriptor, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino;
}

bool IsRegularFile(int descriptor) {
  struct stat opened {};
  return fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode);
}

bool IsTaken(const std::string& path) {
  struct stat named {};
  return lstat(path.c_str(), &named) == 0;
}

bool HoldsOtherThanAFile(const std::string& path) {
  struct stat named {};
  // A link is replaced itself, never its target.
  return lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode) && !S_ISLNK(named.st_mode);
}

}  // namespace

// The temporary names repeat, so what a killed process left is reused instead of piling up. The lock keeps two
// writers of one file apart. A name held by something that cannot be written, such as a pipe, a link or a folder,
// is passed over; opening never waits for a pipe's reader and never follows a link.
StagedFile::StagedFile(std::string path) : path_(std::move(path)) {
  if (path_.find('\0') != std::string::npos) throw FileError("cannot write a file whose name holds a NUL");
  const std::string folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) Files::CreateFolder(folder);
  for (int attempt = 0;; ++attempt) {
    temporaryPath_ = path_ + ".part" + std::to_string(attempt);
    descriptor_ = open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (descriptor_ < 0) {
      const int reason = errno;
      if (IsTaken(temporaryPath_)) continue;
      errno = reason;
      Fail();
    }
    const bool inUse = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!inUse && IsRegularFile(descriptor_) && IsStillNamed(descriptor_, temporaryPath_)) return;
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
  if (!whole) Fail();
  if (HoldsOtherThanAFile(path_)) SetAsideWhatHoldsThePlace();
  if (rename(temporaryPath_.c_str(), path_.c_str()) != 0) Fail();
  temporaryPath_.clear();
}

// As an unreadable file is, so that a folder or a pipe in the file's place stops no save for good.
void StagedFile::SetAsideWhatHoldsThePlace() const {
  const std::string aside = Files::SetAside(path_);
  Log::Error("{} was not a file and was set aside as {}", path_, aside);
}

void StagedFile::Fail() const {
  const std::string reason = std::generic_category().message(errno);
  throw FileError("cannot write " + path_ + ": " + reason);
}
