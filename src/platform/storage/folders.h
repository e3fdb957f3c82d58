#pragma once

#include <string>

// Where the game keeps what it stores. The paths have no trailing slash; a folder appears with its first file.
namespace Folders {

const std::string& Data();   // Lasting: progress and icons.
const std::string& Cache();  // Temporary: the system may empty it.

// Puts both under one folder instead of the XDG ones. Call it before anything is read.
void PlaceUnder(const std::string& home);

}  // namespace Folders
