#pragma once

#include <string>
#include <string_view>

// A file that is written under a temporary name and takes its own only when it is whole. Throws FileError.
class StagedFile {
 public:
  explicit StagedFile(std::string path);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();  // Without a commit, nothing is left behind.

  void Append(std::string_view bytes);
  void Commit();

 private:
  void SetAsideWhatHoldsThePlace() const;
  [[noreturn]] void Fail() const;

  std::string path_;
  std::string temporaryPath_;
  int descriptor_ = -1;
};
