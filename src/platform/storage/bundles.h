#pragma once

#include <cstdint>
#include <string>

// Packs of content: those that ship with the game, and downloaded ones, cached as Bundles/<name>/<version>/.
namespace Bundles {

std::string ShippedFolder();

// Drops the other cached versions of a bundle. Throws FileError.
void KeepOnlyVersion(const std::string& name, std::uint32_t version);

}  // namespace Bundles
