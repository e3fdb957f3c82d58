/*
 * Works out the data and cache folders from the XDG variables, or else from the home folder, and
 * keeps both in one per-launch value that PlaceUnder overwrites.
 */
#include "platform/storage/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/per_launch.h"

namespace {

std::string UserHome() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

std::string XdgFolder(const char* variable, const char* defaultInHome) {
  const char* base = std::getenv(variable);
  // A relative path counts as unset. With XDG_CACHE_HOME unset and HOME=/home/me, the cache is
  // /home/me/.cache/zorbu-garage.
  return (base && *base == '/' ? base : UserHome() + defaultInHome) + "/zorbu-garage";
}

struct Places {
  std::string data = XdgFolder("XDG_DATA_HOME", "/.local/share");
  std::string cache = XdgFolder("XDG_CACHE_HOME", "/.cache");
};

}  // namespace

namespace Folders {

const std::string& Data() { return PerLaunch<Places>().data; }
const std::string& Cache() { return PerLaunch<Places>().cache; }
void PlaceUnder(const std::string& home) { PerLaunch<Places>() = {home + "/data", home + "/cache"}; }

}  // namespace Folders
