#include "platform/scene/app.h"

#include <utility>

#include "platform/core/per_launch.h"
#include "platform/scene/tree.h"
#include "platform/storage/prefs.h"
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
  if (std::exchange(PerLaunch<State>().paused, paused) == paused) return;
  PerLaunch<Tree>().ReportPause(paused);
  // A phone kills a hidden app without warning, so what the components have stored must reach the disk now.
  if (paused) Prefs::Save();
}

void SetFocused(bool focused) {
  if (std::exchange(PerLaunch<State>().focused, focused) == focused) return;
  PerLaunch<Tree>().ReportFocus(focused);
  if (!focused) Prefs::Save();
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
