#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files that ship with the game, by their name under resources/. A name that would leave the folder is missing.
namespace Resources {

// The path of a file such as "rigs/car.json".
std::optional<std::string> Find(std::string_view name);
std::optional<std::string> Read(std::string_view name);
// A text resource named without its extension (.json, .xml, .txt or .csv).
std::optional<std::string> Text(std::string_view name);
// The files under a folder, at any depth, that have the extension: List("rigs", ".json") gives "car", "pets/cat".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

std::string ShippedFolder();
// A file in this folder takes the place of the shipped one. The folder added last is searched first.
void AddOverrideFolder(const std::string& folder);

}  // namespace Resources
