#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/sound/sound_output.h"

// The back end that is heard. Its own thread opens the device and decodes, so neither ever delays a frame. Without
// a device it stays silent.
class SpeakerOutput final : public SoundOutput {
 public:
  SpeakerOutput();

 private:
  void Play(std::shared_ptr<OutputChannel> channel) override;
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any arrival_;
  std::vector<std::shared_ptr<OutputChannel>> arrived_;
  std::jthread thread_;
};
