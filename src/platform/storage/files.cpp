#include "platform/storage/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/folders.h"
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

// True when the level needs nothing done: it is missing or out of reach, a folder, or a link to a folder, which is
// followed.
bool IsFolderOrFree(const fs::path& level) {
  std::error_code error;
  const fs::file_status named = fs::symlink_status(level, error);
  if (error || !fs::exists(named) || fs::is_directory(named)) return true;
  return fs::is_symlink(named) && fs::is_directory(fs::status(level, error));
}

// The data and cache folders, and the folders right inside them, are the game's own: all that it makes by name lies
// there. The user's folders above them are left, and so are deeper levels, which are named after what is stored, so
// that a file in their way is one of the game's. The names alone are looked at and moved, so a pipe never blocks.
void ClearTheWayInside(const std::string& own, const fs::path& folder) {
  const fs::path root = fs::path(own).lexically_normal();
  const auto [inRoot, below] = std::ranges::mismatch(root, folder);
  if (inRoot != root.end()) return;
  std::vector<fs::path> levels{root};
  if (below != folder.end()) levels.push_back(root / *below);
  const auto taken = std::ranges::find_if_not(levels, IsFolderOrFree);
  if (taken == levels.end()) return;
  const std::string aside = Files::SetAside(*taken);
  Log::Error("{} was not a folder and was set aside as {}", taken->string(), aside);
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
  // As a stored file's place is, so that a stray file where a folder belongs stops no save for good.
  fs::path folder = fs::path(path).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // The trailing slash of a folder's name.
  for (const std::string& own : {Folders::Data(), Folders::Cache()}) ClearTheWayInside(own, folder);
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
