#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Plays samples as they arrive, such as a video's sound, whatever the listener's volume and pause. Make it on the main
// thread; any thread may then use it. Destroying it silences it.
class PcmStream {
 public:
  PcmStream(std::string name, int frequency);
  PcmStream(const PcmStream&) = delete;
  PcmStream& operator=(const PcmStream&) = delete;
  ~PcmStream();

  // 16-bit stereo, left and right in turn. Stay a little ahead: of more than five seconds, the oldest are dropped.
  void Push(std::span<const int16_t> samples);
  void SetVolume(float volume);
  void SetPaused(bool paused);

 private:
  class Channel;
  std::shared_ptr<Channel> channel_;
};
