#include "app/launch.h"
#include "platform/device/links.h"
#include "platform/scene/app.h"
#include "platform/sound/speaker_output.h"

int main() {
  SoundOutput::Install(std::make_unique<SpeakerOutput>());
  Links::SetOpener(Links::OpenInBrowser);
  LaunchGame();
  App::Shutdown();
}
