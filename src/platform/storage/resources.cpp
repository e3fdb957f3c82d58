/*
 * Turns resource names into file paths by trying a list of folders in order. The list starts as
 * the shipped folders, and override folders go in at the front, so a lookup meets them first.
 * Reading builds on finding, while listing merges the same folders into one sorted set. A name
 * with a ".." part or a NUL is turned away before any path is built from it.
 */
#include "platform/storage/resources.h"

#include <filesystem>
#include <set>

#include "platform/core/per_launch.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace {

// Beside the executable in a build tree, under share/ once installed.
std::vector<std::string> ShippedFolders() {
  // With the error code a failed link read does not throw; bin is then empty and the folders are
  // relative to the working directory.
  std::error_code error;
  const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (Files::FolderExists(bin / "resources")) return {bin / "resources", bin / "generated"};
  return {bin.parent_path() / "share/zorbu-garage"};
}

struct SearchPath {
  std::vector<std::string> folders = ShippedFolders();
};

bool StaysInside(std::string_view name) {
  // The added slashes let one search catch ".." at the start, middle or end: "../a" becomes
  // "/../a/", while "a..b" passes.
  const std::string framed = "/" + std::string(name) + "/";
  return framed.find("/../") == std::string::npos && framed.find('\0') == std::string::npos;
}

void Collect(const std::string& folder, const std::string& prefix, std::string_view extension,
             std::set<std::string>& names) {
  for (const std::string& file : Files::List(folder)) {
    if (file.ends_with(extension)) names.insert(prefix + file.substr(0, file.size() - extension.size()));
  }
  for (const std::string& inner : Files::ListFolders(folder)) {
    Collect(folder + "/" + inner, prefix + inner + "/", extension, names);
  }
}

}  // namespace

namespace Resources {

std::optional<std::string> Find(std::string_view name) {
  if (!StaysInside(name)) return std::nullopt;
  for (const std::string& folder : PerLaunch<SearchPath>().folders) {
    if (std::string path = folder + "/" + std::string(name); Files::Exists(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Read(std::string_view name) {
  const std::optional<std::string> path = Find(name);
  return path ? Files::TryRead(*path) : std::nullopt;
}

std::optional<std::string> Text(std::string_view name) {
  for (const char* extension : {".json", ".xml", ".txt", ".csv"}) {
    // The extension outranks the folder: a .json in the last folder is taken before an .xml in the
    // first.
    if (auto text = Read(std::string(name) + extension)) return text;
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  std::set<std::string> names;
  for (const std::string& root : PerLaunch<SearchPath>().folders) {
    Collect(root + "/" + std::string(folder), "", extension, names);
  }
  return {names.begin(), names.end()};
}

std::string ShippedFolder() { return ShippedFolders().front(); }

void AddOverrideFolder(const std::string& folder) {
  auto& folders = PerLaunch<SearchPath>().folders;
  folders.insert(folders.begin(), folder);
}

}  // namespace Resources
