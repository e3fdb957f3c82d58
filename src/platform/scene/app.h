#pragma once

// The life of one launch, as the window or the test driver reports it.
namespace App {

// Tells every active component; the same value twice in a row is reported once. Pausing and losing the focus save
// the preferences after that.
void SetPaused(bool paused);
void SetFocused(bool focused);

// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

// Tells the components, destroys every node and then every per-launch service. A new launch may follow.
void Shutdown();

}  // namespace App
