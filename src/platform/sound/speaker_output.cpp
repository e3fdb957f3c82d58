/*
 * Runs the thread that owns the audio device: it feeds the device, then waits for a new channel,
 * the next tick or a stop request. Play hands channels over under the mutex, and the thread takes
 * the whole batch and adds it outside the lock. Without a device the batch is dropped, so the
 * queue does not grow.
 */
#include "platform/sound/speaker_output.h"

#include <chrono>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/sound/speaker_device.h"

namespace {

constexpr std::chrono::milliseconds kBusyTick(10);
constexpr std::chrono::milliseconds kIdleTick(100);

}  // namespace

// thread_ is the last member, so it starts once the mutex and queue exist, and is joined before
// they go.
SpeakerOutput::SpeakerOutput() : thread_([this](std::stop_token stop) { Run(stop); }) {}

void SpeakerOutput::Play(std::shared_ptr<OutputChannel> channel) {
  const std::lock_guard lock(mutex_);
  arrived_.push_back(std::move(channel));
  arrival_.notify_one();
}

void SpeakerOutput::Run(const std::stop_token& stop) {
  std::optional<SpeakerDevice> device;
  try {
    device.emplace();
  } catch (const std::runtime_error& error) {
    Log::Warning("Playing without sound: {}", error.what());
  }
  while (!stop.stop_requested()) {
    const bool suspended = suspended_;
    if (device && suspended) device->Sleep();
    const bool busy = device && !suspended && device->Feed();
    std::unique_lock lock(mutex_);
    arrival_.wait_for(lock, stop, busy ? kBusyTick : kIdleTick, [this] { return !arrived_.empty(); });
    auto arrived = std::exchange(arrived_, {});
    lock.unlock();
    for (auto& channel : arrived) {
      if (device) device->Add(std::move(channel));
    }
  }
}
