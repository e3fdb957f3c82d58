#pragma once

#include <list>
#include <memory>

#include "platform/sound/sound_output.h"

// The default audio device, through OpenAL, with the channels that play on it. For one thread only.
class SpeakerDevice {
 public:
  SpeakerDevice();  // Throws std::runtime_error when there is none.
  ~SpeakerDevice();

  void Add(std::shared_ptr<OutputChannel> channel);
  // Applies the channels' controls and tops up their buffers. False while the device sleeps for want of sound.
  bool Feed();
  // Stops the device in mid-sound. The next Feed goes on from there.
  void Sleep();

 private:
  struct OpenAl;
  class Player;

  std::unique_ptr<OpenAl> al_;
  std::list<Player> players_;
  int quietFeeds_ = 0;
};
