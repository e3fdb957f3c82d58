/*
 * Passes channels to the installed back end. With none installed, Send lets go of the channel and
 * Suspend does nothing.
 */
#include "platform/sound/sound_output.h"

#include "platform/core/per_launch.h"

namespace {

struct InstalledOutput {
  std::unique_ptr<SoundOutput> output;
};

}  // namespace

void SoundOutput::Install(std::unique_ptr<SoundOutput> output) {
  PerLaunch<InstalledOutput>().output = std::move(output);
}

void SoundOutput::Send(std::shared_ptr<OutputChannel> channel) {
  if (const auto& output = PerLaunch<InstalledOutput>().output) output->Play(std::move(channel));
}

// The flag lives in the output, so one installed later starts unsuspended.
void SoundOutput::Suspend(bool suspended) {
  if (const auto& output = PerLaunch<InstalledOutput>().output) output->suspended_ = suspended;
}
