#pragma once

#include <functional>
#include <string>

// Opens links outside the game.
namespace Links {

void Open(const std::string& url);

// The back end. Without one, nothing opens.
void SetOpener(std::function<void(const std::string& url)> opener);
// The desktop's back end: hands BrowserAddress(url) to the user's browser, without a shell and without waiting.
void OpenInBrowser(const std::string& url);
// A web or mail link as it is, and a "market://" link under the store site. Empty when there is nothing to open.
std::string BrowserAddress(const std::string& url);

}  // namespace Links
