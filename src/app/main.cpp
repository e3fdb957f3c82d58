/*
 * Sets up window, sound and link opener, then launches the game and runs it. A std::exception on
 * the way ends in a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include "app/launch.h"
#include "platform/device/links.h"
#include "platform/scene/app.h"
#include "platform/sound/speaker_output.h"
#include "platform/window/desktop_window.h"

int main() try {
  DesktopWindow window("Zorbu Garage");
  SoundOutput::Install(std::make_unique<SpeakerOutput>());
  Links::SetOpener(Links::OpenInBrowser);
  LaunchGame();
  window.Run();
  App::Shutdown();
} catch (const std::exception& error) {
  std::fprintf(stderr, "Zorbu Garage cannot run: %s\n", error.what());
  return EXIT_FAILURE;
}
