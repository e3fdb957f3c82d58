#include "platform/storage/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/storage/staged_file.h"

namespace fs = std::filesystem;

namespace {

void Check(const std::error_code& error, const char* action, const std::string& path) {
  if (error) throw FileError(std::string("cannot ") + action + " " + path + ": " + error.message());
}

std::vector<std::string> ListWhere(const std::string& folder, bool (*wanted)(const std::string&)) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (wanted(entry->path())) names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

namespace Files {

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::string Read(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  Check(error, "read", path);
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) throw FileError("cannot read " + path);
  return bytes;
}

std::optional<std::string> TryRead(const std::string& path) {
  try {
    return Read(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::vector<std::string> List(const std::string& folder) { return ListWhere(folder, Exists); }
std::vector<std::string> ListFolders(const std::string& folder) { return ListWhere(folder, FolderExists); }

void Write(const std::string& path, std::string_view bytes) {
  StagedFile file(path);
  file.Append(bytes);
  file.Commit();
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(error, "create", path);
}

void Move(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  Check(error, "move", from);
}

std::string SetAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  std::error_code error;
  for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
    aside = path + ".unreadable" + std::to_string(number);
  }
  Move(path, aside);
  return aside;
}

void Delete(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  Check(error, "delete", path);
}

void DeleteFolder(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  Check(error, "delete", path);
}

}  // namespace Files
