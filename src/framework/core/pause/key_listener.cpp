/*
 * Polls the watched keys each frame and raises one shared event for those pressed. Handlers and
 * keys live in per-launch state rather than in the agent, and changing either re-evaluates whether
 * the agent needs to run: it takes at least one handler and one key.
 */
#include "framework/core/pause/key_listener.h"

#include <algorithm>
#include <vector>

#include "framework/basement/events/safe_event.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/core/per_launch.h"

namespace Daxo {
namespace {

struct Watch {
  SafeEvent<Key> on_key_pressed;
  std::vector<Key> keys_to_check{Key::Escape};
};

Watch& State() { return PerLaunch<Watch>(); }
bool IsWatched(Key key) { return std::ranges::count(State().keys_to_check, key) > 0; }

}  // namespace

EventAccess<Key> KeyListener::OnKeyPressed() { return {&AddHandler, &RemoveHandler}; }

void KeyListener::AddHandler(Handler<Key> handler) {
  CheckAgent();
  State().on_key_pressed += std::move(handler);
  RunOnlyIfNeeded();
}

void KeyListener::RemoveHandler(Handler<Key> handler) {
  State().on_key_pressed -= handler;
  RunOnlyIfNeeded();
}

// The key only joins the watch list; the handler is called for every watched key and must check
// its argument.
void KeyListener::AddKey(Key key, Handler<Key> on_pressed) {
  if (!IsWatched(key)) State().keys_to_check.push_back(key);
  if (on_pressed) AddHandler(std::move(on_pressed));
  RunOnlyIfNeeded();
}

// The key is dropped for all its users, while their handlers stay registered.
void KeyListener::RemoveKey(Key key) {
  std::erase(State().keys_to_check, key);
  RunOnlyIfNeeded();
}

void KeyListener::RunOnlyIfNeeded() {
  if (agent) agent->SetEnabled(State().on_key_pressed && !State().keys_to_check.empty());
}

void KeyListener::OnWake() {
  if (Register()) RunOnlyIfNeeded();
}

void KeyListener::OnFrame() {
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  // A handler may add or remove keys.
  for (const Key key : std::vector(State().keys_to_check)) {
    // The list is a copy, so IsWatched is asked again in case an earlier handler has just removed
    // this key.
    if (Input::WasPressed(key) && IsWatched(key)) State().on_key_pressed.Invoke(key);
  }
}

}  // namespace Daxo
