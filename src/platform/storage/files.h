#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Files by path, with their bytes in a string. The operations that change something, and Read, throw FileError.
namespace Files {

bool Exists(const std::string& path);  // True for a regular file only.
bool FolderExists(const std::string& path);
std::string Read(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);
// The sorted names of the files, or of the folders, right inside a folder; empty when it is missing.
std::vector<std::string> List(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

// Leaves the old or the new content, whenever the process dies. Creates missing folders.
void Write(const std::string& path, std::string_view bytes);
// Whatever stands in the place of the data or the cache folder, or of a folder right inside them, and is neither a
// folder nor a link to one, is set aside first, and logged.
void CreateFolder(const std::string& path);
void Move(const std::string& from, const std::string& to);
// Moves whatever is at the path to the first free name of path.unreadable, path.unreadable2, …, and gives that name.
std::string SetAside(const std::string& path);
// What is missing counts as deleted.
void Delete(const std::string& path);
void DeleteFolder(const std::string& path);

}  // namespace Files
