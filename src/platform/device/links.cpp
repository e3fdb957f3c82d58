/*
 * Opens links through a replaceable back end that is kept for one launch. Open passes a link that
 * is not empty to the opener; OpenInBrowser can serve as that opener and starts the desktop's own
 * program with the address that BrowserAddress allows.
 */
#include "platform/device/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/deployment.h"

namespace {

struct Backend {
  std::function<void(const std::string&)> opener;
};

}  // namespace

namespace Links {

void Open(const std::string& url) {
  if (const auto& opener = PerLaunch<Backend>().opener; opener && !url.empty()) opener(url);
}

void SetOpener(std::function<void(const std::string&)> opener) { PerLaunch<Backend>().opener = std::move(opener); }

// Returns as soon as the program has started. A detached thread waits for the child, so that it
// does not remain as a zombie process.
void OpenInBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = BrowserAddress(url);
  if (address.empty()) return;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number instead of setting errno, so strerror gets that value.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Warning("Cannot open {}: {}", address, std::strerror(error));
    return;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string BrowserAddress(const std::string& url) {
  // Links come from servers too, and the desktop's opener would as readily run a local file.
  if (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:")) return url;
  constexpr std::string_view kMarket = "market://";
  if (!url.starts_with(kMarket) || Deployment::StoreSite().empty()) return {};
  const std::string page = url.substr(kMarket.size());
  return Deployment::StoreSite() + (page.starts_with("search") ? "/store/" : "/store/apps/") + page;
}

}  // namespace Links
