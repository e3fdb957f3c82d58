#include "platform/scene/app.h"

#include <utility>

#include "platform/core/per_launch.h"
#include "platform/scene/tree.h"
#include "platform/web/web_request.h"

namespace App {
namespace {

struct State {
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
};

}  // namespace

void SetPaused(bool paused) {
  if (std::exchange(PerLaunch<State>().paused, paused) != paused) PerLaunch<Tree>().ReportPause(paused);
}

void SetFocused(bool focused) {
  if (std::exchange(PerLaunch<State>().focused, focused) != focused) PerLaunch<Tree>().ReportFocus(focused);
}

void RequestQuit() { PerLaunch<State>().quitRequested = true; }
bool IsQuitRequested() { return PerLaunch<State>().quitRequested; }

void Shutdown() {
  PerLaunch<Tree>().ReportQuit();
  // What the components have just sent would be aborted with them.
  constexpr float kSecondsForLastRequests = 0.25f;
  Web::WaitForRequests(kSecondsForLastRequests);
  PerLaunch<Tree>().DestroyAll();
  DestroyPerLaunchState();
}

}  // namespace App
